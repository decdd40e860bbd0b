// Messages against memcpy: a 10 KB message of the usual field mix written and read a field at
// a time, and a 1 MB burst of frames cut by the frame assembler.
#include "Benchmarks.h"

#include "framework/net/ZRN_FrameAssembler.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One record of a typical list: ids, counts and a short name.
constexpr int kRecords = 190; // about 10 KB
const std::string kName = "青石客的徒弟";

// The field order here is a contract with BM_MessageDecode, which reads the same types in turn,
// and with BM_MessageRawFields, which repeats the values. Change all three together, or the
// decoder misreads and the comparison no longer covers equal work.
void writeMessage(ZRN_MsgBuffer& buffer)
{
    buffer.writeBegin();
    buffer.writeU8(0);
    buffer.writeU16(10402);
    // The count goes ahead of the records because the decoder takes its loop bound from it.
    buffer.writeU16(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        buffer.writeU64(1000000 + i);
        buffer.writeU16(static_cast<uint16_t>(i));
        buffer.writeU16(3);
        buffer.writeU16(60);
        buffer.writeU16(2);
        buffer.writeU32(1200 + i);
        buffer.writeU32(9000 + i);
        buffer.write(kName);
    }
    buffer.writeEnd();
}

// Built once outside the timed loops, so the memcpy and decode benchmarks don't pay for encoding.
std::vector<unsigned char> messageBytes()
{
    ZRN_MsgBuffer buffer;
    writeMessage(buffer);
    return buffer.getBytes();
}

void BM_MessageMemcpy(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = messageBytes();
    std::vector<unsigned char> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        // Nothing reads the copy, so without this and the clobber below the compiler could drop
        // the memcpy.
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// The floor of a field-at-a-time message: the same fields byte-swapped into a flat array.
template <class T> unsigned char* put(unsigned char* at, T value)
{
    // On a little-endian host the swap puts the high byte first: 190 is 0x00BE and lands in memory
    // as 00 BE. A one-byte type matches no branch and is stored as it is.
    if constexpr (sizeof(T) == 2)
        value = __builtin_bswap16(value);
    else if constexpr (sizeof(T) == 4)
        value = __builtin_bswap32(value);
    else if constexpr (sizeof(T) == 8)
        value = __builtin_bswap64(value);
    // Fields follow each other without padding, so the target may be unaligned: the first 8-byte
    // id starts at offset 7. memcpy is valid there, a store through a cast pointer would not be.
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

void BM_MessageRawFields(benchmark::State& state)
{
    // Sized from a real message, since put() checks no bounds; a field added only to the loop
    // below could run past the end.
    std::vector<unsigned char> out(messageBytes().size());
    for (auto _ : state) {
        // Writing begins at the record count; the 5 bytes before it are left untouched.
        unsigned char* at = out.data() + 5;
        at = put<uint16_t>(at, kRecords);
        for (int i = 0; i < kRecords; ++i) {
            at = put<uint64_t>(at, 1000000 + i);
            at = put<uint16_t>(at, static_cast<uint16_t>(i));
            at = put<uint16_t>(at, 3);
            at = put<uint16_t>(at, 60);
            at = put<uint16_t>(at, 2);
            at = put<uint32_t>(at, 1200 + i);
            at = put<uint32_t>(at, 9000 + i);
            // The name is a 2-byte length and then its bytes. In UTF-8 its six characters take 18
            // bytes, so a record is 8 + 4*2 + 2*4 + 2 + 18 = 44 bytes.
            at = put<uint16_t>(at, static_cast<uint16_t>(kName.size()));
            std::memcpy(at, kName.data(), kName.size());
            at += kName.size();
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_MessageEncode(benchmark::State& state)
{
    for (auto _ : state) {
        // A new buffer for each message, so its construction, growth and release are part of the
        // time, while BM_MessageRawFields reuses one array.
        ZRN_MsgBuffer buffer;
        writeMessage(buffer);
        benchmark::DoNotOptimize(buffer.getBytes().data());
    }
}

void BM_MessageDecode(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = messageBytes();
    ZRN_MsgBuffer buffer;
    // The frame is handed over once; each iteration only moves the read position back to the first
    // field after the header.
    buffer.setReceivedFrame(bytes.data(), bytes.size());
    std::string name;
    for (auto _ : state) {
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        uint16_t count = 0;
        buffer.readU16(count);
        uint64_t sum = 0;
        for (int i = 0; i < count; ++i) {
            uint64_t uid = 0;
            uint16_t type = 0, rank = 0, level = 0, fate = 0;
            uint32_t attack = 0, hp = 0;
            buffer.readU64(uid);
            buffer.readU16(type);
            buffer.readU16(rank);
            buffer.readU16(level);
            buffer.readU16(fate);
            buffer.readU32(attack);
            buffer.readU32(hp);
            buffer.readString(name);
            // Adding up every field gives each read a use, so none can be discarded as dead code.
            sum += uid + type + rank + level + fate + attack + hp + name.size();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// 1 MB of frames of a few hundred bytes, arriving in pieces of 4 KB.
std::vector<unsigned char> burst()
{
    std::vector<unsigned char> bytes;
    ZRN_MsgBuffer frame;
    frame.writeBegin();
    frame.writeU8(0);
    frame.writeU16(10102);
    for (int i = 0; i < 100; ++i)
        frame.writeU32(i);
    frame.writeEnd();
    const std::vector<unsigned char> one = frame.getBytes();
    // Whole frames are appended until the size reaches 1 MiB, so the burst ends on a frame
    // boundary and may exceed 1 MiB by less than one frame.
    while (bytes.size() < (1u << 20))
        bytes.insert(bytes.end(), one.begin(), one.end());
    return bytes;
}

void BM_BurstMemcpy(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = burst();
    std::vector<unsigned char> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

void BM_BurstAssembly(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = burst();
    std::vector<unsigned char> frame;
    for (auto _ : state) {
        // Each pass starts with an empty assembler, so no state carries over from the pass before.
        ZRN_FrameAssembler assembler;
        size_t frames = 0;
        for (size_t at = 0; at < bytes.size(); at += 4096) {
            // The last piece may be shorter than 4096 bytes; the minimum keeps the read inside the
            // burst.
            assembler.append(bytes.data() + at, std::min<size_t>(4096, bytes.size() - at));
            // Drained after each piece, because one piece can complete several frames. A frame cut
            // at the end of a piece comes out only after a later append brings its rest.
            while (assembler.nextFrame(frame))
                ++frames;
        }
        benchmark::DoNotOptimize(frames);
    }
}

} // namespace

void registerNetBenchmarks()
{
    // The memcpy floors are registered ahead of the code they are compared with, so they also come
    // first in the results.
    benchmark::RegisterBenchmark("BM_MessageMemcpy", BM_MessageMemcpy)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_MessageRawFields", BM_MessageRawFields)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_MessageEncode", BM_MessageEncode)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_MessageDecode", BM_MessageDecode)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BurstMemcpy", BM_BurstMemcpy)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BurstAssembly", BM_BurstAssembly)->Unit(benchmark::kMicrosecond);
}
