/*
 * Checks how ZRN_MsgBuffer writes, reads and bounds message bytes, and how the ByteOrder helpers
 * swap them. Outgoing frames follow a fixed order: writeBegin reserves the length, the zero byte
 * and number follow, then the body, and writeEnd stores the final length. Reading uses a separate
 * position in the same bytes, which the tests place by hand to reach the edges. Once a write is
 * refused for size, the buffer stays unsendable, and several tests rely on that lasting state.
 */
#include "framework/net/ByteOrder.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

namespace
{
using Bytes = std::vector<unsigned char>;

// No header is added, so a test can start reading at offset 0 of bytes that form no valid frame,
// including runs that are cut short.
ZRN_MsgBuffer bufferOf(const Bytes& bytes)
{
    // A buffer holding exactly these bytes.
    ZRN_MsgBuffer buffer;
    for (unsigned char b : bytes)
        buffer.writeU8(b);
    return buffer;
}

// A request with its header written and no body yet.
ZRN_MsgBuffer started(uint16_t number)
{
    ZRN_MsgBuffer buffer;
    // writeBegin must come first because the length belongs at offsets 0 and 1. The zero byte then
    // lands at offset 2 and the number at offsets 3 and 4, where getProtocolNumber looks for it.
    buffer.writeBegin();
    buffer.writeU8(0);
    buffer.writeU16(number);
    return buffer;
}

// The body callback runs between the header and writeEnd, so the stored length covers what it
// wrote. The default is an empty std::function, which would throw if called, hence the test before
// the call.
ZRN_MsgBuffer request(uint16_t number, const std::function<void(ZRN_MsgBuffer&)>& body = {})
{
    ZRN_MsgBuffer buffer = started(number);
    if (body)
        body(buffer);
    buffer.writeEnd();
    return buffer;
}

TEST(MsgBufferTest, BuildsFramesInWireLayout)
{
    // The heartbeat request: empty body, five bytes, length 5.
    EXPECT_EQ(request(10013).getBytes(), (Bytes{0x00, 0x05, 0x00, 0x27, 0x1D}));

    ZRN_MsgBuffer frame = request(0x0102, [](ZRN_MsgBuffer& b) {
        // The integers go out high byte first, 258 as 00 00 01 02, and the string gets a two-byte
        // count before its text. The sizes add up to 5 + 4 + 2 + 8 + 4 = 23, which is the 0x17 in
        // the length field.
        b.writeU32(258);
        b.writeU16(0xA1B2);
        b.writeU64(0x0102030405060708ull);
        b.write(std::string("ab"));
    });
    EXPECT_EQ(frame.getBytes(), (Bytes{0x00, 0x17, 0x00, 0x01, 0x02, 0x00, 0x00, 0x01, 0x02, 0xA1, 0xB2,
                                       0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00, 0x02, 'a', 'b'}));
    EXPECT_TRUE(frame.isSendable());

    // writeEnd again after more writes stores the new length.
    frame.writeU8(7);
    // The stored length still says 23 while the buffer now holds 24 bytes, so the frame cannot be
    // sent until writeEnd runs again.
    EXPECT_FALSE(frame.isSendable());
    EXPECT_TRUE(frame.writeEnd());
    EXPECT_EQ(frame.getBytes()[1], 0x18);
    EXPECT_TRUE(frame.isSendable());

    // Without writeEnd the placeholder 01 00 stays and the frame is not sendable.
    ZRN_MsgBuffer unfinished = started(5);
    EXPECT_EQ(unfinished.getBytes(), (Bytes{0x01, 0x00, 0x00, 0x00, 0x05}));
    EXPECT_FALSE(unfinished.isSendable());
}

TEST(MsgBufferTest, EveryWidthRoundTripsIncludingSignedExtremes)
{
    ZRN_MsgBuffer b;
    // The values sit near the limits of their widths, so a lost high byte or a wrong sign
    // extension would change the result.
    b.writeU8(0xFE);
    b.writeU16(0xFFFE);
    b.writeU32(0x80000000u);
    b.writeU64(std::numeric_limits<uint64_t>::max() - 1);
    // Signed values are written through the unsigned writers by cast: -2 goes out as FE and -300
    // as FE D4. The signed overloads of the readers must turn them back.
    b.writeU8(static_cast<uint8_t>(int8_t{-2}));
    b.writeU16(static_cast<uint16_t>(int16_t{-300}));
    b.writeU32(static_cast<uint32_t>(std::numeric_limits<int32_t>::min()));
    b.writeU64(static_cast<uint64_t>(int64_t{-5}));
    const unsigned char raw[3] = {9, 8, 7};
    // The pointer form also writes a two-byte count before the bytes, which is why readString can
    // take this field back.
    b.write(raw, sizeof raw);

    uint8_t u8 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    int8_t s8 = 0;
    int16_t s16 = 0;
    int32_t s32 = 0;
    int64_t s64 = 0;
    std::string blob;
    // The bytes carry no type marks, so the reads must follow the order of the writes exactly. A
    // failed read ends the test here, as the comparisons below would only see the initial zeros.
    ASSERT_TRUE(b.readU8(u8) && b.readU16(u16) && b.readU32(u32) && b.readU64(u64));
    ASSERT_TRUE(b.readU8(s8) && b.readU16(s16) && b.readU32(s32) && b.readU64(s64));
    ASSERT_TRUE(b.readString(blob));
    EXPECT_EQ(u8, 0xFE);
    EXPECT_EQ(u16, 0xFFFE);
    EXPECT_EQ(u32, 0x80000000u);
    EXPECT_EQ(u64, std::numeric_limits<uint64_t>::max() - 1);
    EXPECT_EQ(s8, -2);
    EXPECT_EQ(s16, -300);
    EXPECT_EQ(s32, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s64, -5);
    EXPECT_EQ(blob, std::string("\x09\x08\x07"));
    // Nothing is left over, so the readers together consumed exactly what the writers produced.
    EXPECT_EQ(b.getRemaining(), 0u);
}

// One row per reader edge: the buffer, where reading starts, the read, its result and where
// the read position must stand afterwards.
struct ReadCase
{
    const char* name;
    Bytes bytes;
    uint32_t start;
    // In rows that expect a failure, the lambda returns true if the read succeeded or, where it
    // has an output to watch, if that output changed. A result of false therefore proves both
    // points at once. Rows that expect success also compare the value read.
    std::function<bool(ZRN_MsgBuffer&)> read;
    bool ok;
    uint32_t after;
};

// Fixed-width and raw reads that fail leave the position where it was. readString differs: once
// its two count bytes are read they stay consumed, so the row with count 5 and only two bytes of
// text ends at position 2. With a single count byte it fails at 0 without moving.
TEST(MsgBufferTest, ReadersFailWithoutMovingOrWritingOutputs)
{
    const std::vector<ReadCase> cases = {
        {"readU8 at the very end", {1, 2}, 2,
         [](ZRN_MsgBuffer& b) { uint8_t v = 42; return b.readU8(v) || v != 42; }, false, 2},
        {"readU8 on the last byte", {1, 2}, 1,
         [](ZRN_MsgBuffer& b) { uint8_t v = 0; return b.readU8(v) && v == 2; }, true, 2},
        {"readU16 with one byte left", {1, 2, 3}, 2,
         [](ZRN_MsgBuffer& b) { uint16_t v = 42; return b.readU16(v) || v != 42; }, false, 2},
        {"readU32 with three bytes left", {0, 0, 1}, 0,
         [](ZRN_MsgBuffer& b) { uint32_t v = 42; return b.readU32(v) || v != 42; }, false, 0},
        {"readU64 with seven bytes left", Bytes(7, 1), 0,
         [](ZRN_MsgBuffer& b) { uint64_t v = 42; return b.readU64(v) || v != 42; }, false, 0},
        {"raw read short copies nothing", {1, 2, 3}, 1,
         [](ZRN_MsgBuffer& b) { unsigned char d[3] = {9, 9, 9}; return b.read(d, 3) || d[0] != 9; }, false, 1},
        {"raw read of exactly what is left", {1, 2, 3}, 1,
         [](ZRN_MsgBuffer& b) { unsigned char d[2] = {}; return b.read(d, 2) && d[0] == 2 && d[1] == 3; }, true, 3},
        {"readString on a zero count keeps the text, consumes the count", {0, 0, 'x'}, 0,
         [](ZRN_MsgBuffer& b) { std::string t = "keep"; return b.readString(t) || t != "keep"; }, false, 2},
        {"readString with a count beyond the bytes", {0, 5, 'a', 'b'}, 0,
         [](ZRN_MsgBuffer& b) { std::string t = "keep"; return b.readString(t) || t != "keep"; }, false, 2},
        {"readString with one count byte", {0}, 0,
         [](ZRN_MsgBuffer& b) { std::string t = "keep"; return b.readString(t) || t != "keep"; }, false, 0},
        {"readString of a whole string", {0, 3, 'a', 'b', 'c', 'z'}, 0,
         [](ZRN_MsgBuffer& b) { std::string t; return b.readString(t) && t == "abc"; }, true, 5},
        {"readString copy on a zero count is null", {0, 0}, 0,
         [](ZRN_MsgBuffer& b) { return b.readString() != nullptr; }, false, 2},
        {"readString copy on a short run is null", {0, 4, 'a'}, 0,
         [](ZRN_MsgBuffer& b) { return b.readString() != nullptr; }, false, 2},
        {"readString copy is zero-terminated", {0, 2, 'h', 'i'}, 0,
         [](ZRN_MsgBuffer& b) { auto s = b.readString(); return s && std::strcmp(s.get(), "hi") == 0; }, true, 4},
        {"every reader fails after a skip past the end", {1, 2, 3}, 1,
         [](ZRN_MsgBuffer& b) {
             // Skipping is not limited by the size: from position 1 it moves to 5, beyond the
             // three bytes. The readers must cope with a position past the end, and their failures
             // must leave it at 5.
             b.skipU32();
             uint8_t u8 = 0;
             uint16_t u16 = 0;
             uint32_t u32 = 0;
             uint64_t u64 = 0;
             unsigned char raw = 0;
             std::string text;
             // Each reader returns false here, so the chain reaches the last one. One success
             // would stop it and return true, failing the row.
             return b.readU8(u8) || b.readU16(u16) || b.readU32(u32) || b.readU64(u64) || b.read(&raw, 1) ||
                    b.readString(text) || b.readString() != nullptr;
         },
         false, 5},
        {"a huge skip saturates instead of wrapping", {1, 2, 3}, 2,
         [](ZRN_MsgBuffer& b) {
             // In 32 bits, 2 plus the maximum would wrap to 1, where a byte is still there to
             // read. Holding the position at the maximum makes the read fail instead.
             b.skipByte(std::numeric_limits<uint32_t>::max());
             uint8_t v = 0;
             return b.readU8(v);
         },
         false, std::numeric_limits<uint32_t>::max()},
        {"backSkipByte steps back over read bytes", {0, 7, 0, 9}, 0,
         [](ZRN_MsgBuffer& b) {
             uint16_t a = 0, again = 0;
             // backSkipByte returns the buffer, so the second read can be chained. Both reads take
             // 00 07, and the position ends at 2 again.
             return b.readU16(a) && b.backSkipByte(2).readU16(again) && a == 7 && again == 7;
         },
         true, 2},
        {"backSkipByte stops at the start", {0, 7}, 1,
         [](ZRN_MsgBuffer& b) {
             uint16_t v = 0;
             // Five steps back from position 1 stop at 0 rather than wrapping below it, so the
             // read sees 00 07.
             return b.backSkipByte(5).readU16(v) && v == 7;
         },
         true, 2},
    };
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The reads move the position, so each row gets a fresh buffer.
        ZRN_MsgBuffer buffer = bufferOf(c.bytes);
        buffer.setReadPosition(c.start);
        EXPECT_EQ(c.read(buffer), c.ok);
        EXPECT_EQ(buffer.getReadPosition(), c.after);
    }
}

TEST(MsgBufferTest, ReceivedFormKeepsOffsetsAndCachesTheNumber)
{
    // The first two bytes hold the full size, 9. In the received form they become 7, two less,
    // while the other bytes keep their values and offsets.
    const Bytes wire = {0x00, 0x09, 0x07, 0x27, 0x1E, 0x5B, 0x5C, 0x5D, 0x5E};
    ZRN_MsgBuffer received;
    ASSERT_TRUE(received.setReceivedFrame(wire.data(), wire.size()));
    EXPECT_EQ(received.getBytes(), (Bytes{0x00, 0x07, 0x07, 0x27, 0x1E, 0x5B, 0x5C, 0x5D, 0x5E}));

    // The number sits at offsets 3 and 4 (27 1E is 10014). Asking for it from position 7 must
    // neither depend on that position nor move it, so a handler may ask halfway through reading a
    // body.
    received.setReadPosition(7);
    EXPECT_EQ(received.getProtocolNumber(), 10014);
    EXPECT_EQ(received.getReadPosition(), 7u);
    EXPECT_EQ(received.getProtocolNumber(), 10014);

    // Fewer than five bytes hold no number: nothing is read outside the bytes.
    ZRN_MsgBuffer tiny = bufferOf({0x00, 0x04, 0x00, 0x27});
    EXPECT_EQ(tiny.getProtocolNumber(), 0);
    // Four bytes are too few for a header, and a null pointer is refused even when the given size
    // would be enough.
    EXPECT_FALSE(received.setReceivedFrame(wire.data(), 4));
    EXPECT_FALSE(received.setReceivedFrame(nullptr, 5));

    // The static helper copies offsets 1 and 2 in memory order.
    const unsigned char raw[3] = {0xAA, 0x12, 0x34};
    uint16_t out = 0;
    uint16_t expected;
    // The expected value is built by the same plain copy, so the check holds on machines of either
    // byte order. On a little-endian one it is 0x3412, not 0x1234.
    std::memcpy(&expected, raw + 1, 2);
    EXPECT_EQ(ZRN_MsgBuffer::readProtocolNumber(raw, out), expected);
    EXPECT_EQ(out, expected);
}

TEST(MsgBufferTest, EqualityComparesBytesOnly)
{
    ZRN_MsgBuffer a = request(77, [](ZRN_MsgBuffer& b) { b.writeU32(1); });
    ZRN_MsgBuffer b = a;
    uint16_t skip = 0;
    // This read moves the position of b only, and the next call may store the number in it.
    // Neither may affect the comparison.
    b.readU16(skip);
    b.getProtocolNumber();
    EXPECT_TRUE(a == b);
    b.writeU8(0);
    EXPECT_TRUE(a != b);
    // These two bytes equal the start of a, whose 9-byte frame begins 00 09. Only a comparison
    // that includes the size tells them apart.
    ZRN_MsgBuffer shorter = bufferOf({0x00, 0x09});
    EXPECT_FALSE(shorter == a);
}

TEST(MsgBufferTest, NothingOver65535BytesIsEverWritten)
{
    // The largest frame: 5 header bytes, a blob count and 65,528 bytes.
    const std::string biggest(ZRN_MsgBuffer::kMaxFrameSize - 7, 'x');
    ZRN_MsgBuffer full = started(1);
    ASSERT_TRUE(full.write(biggest));
    ASSERT_TRUE(full.writeEnd());
    EXPECT_EQ(full.getSize(), 65535u);
    EXPECT_EQ(full.getBytes()[0], 0xFF);
    EXPECT_EQ(full.getBytes()[1], 0xFF);
    EXPECT_TRUE(full.isSendable());

    // One more byte is refused; the frame is then refused as a whole.
    EXPECT_FALSE(full.writeU8(0));
    EXPECT_EQ(full.getSize(), 65535u);
    // The refused byte leaves the 65535 good bytes in place, but the overflow is remembered, so
    // writeEnd fails although the content still fits.
    EXPECT_TRUE(full.hasOverflowed());
    EXPECT_FALSE(full.writeEnd());
    EXPECT_FALSE(full.isSendable());

    // A string over 65,535 bytes is refused without writing its count or any byte, and
    // later small writes cannot make the frame look whole again.
    ZRN_MsgBuffer big = started(2);
    // 65536 does not fit the two-byte count; its low 16 bits would be 0.
    const std::string tooLong(ZRN_MsgBuffer::kMaxFieldSize + 1, 'y');
    EXPECT_FALSE(big.write(tooLong));
    EXPECT_EQ(big.getSize(), 5u);
    // One byte would easily fit after the five header bytes. It is refused because the earlier
    // overflow lasts, which keeps a frame with a missing field from being sent.
    EXPECT_FALSE(big.writeU8(1));
    EXPECT_FALSE(big.writeEnd());
    EXPECT_FALSE(big.isSendable());

    // A string that fits the count but not the frame is refused too.
    ZRN_MsgBuffer nearly = started(3);
    // The count can hold 65535, but 5 + 2 + 65535 = 65542 exceeds the frame limit. The size stays
    // 5, so no count is left behind without its text.
    EXPECT_FALSE(nearly.write(std::string(ZRN_MsgBuffer::kMaxFieldSize, 'z')));
    EXPECT_EQ(nearly.getSize(), 5u);
    EXPECT_FALSE(nearly.writeEnd());
}

TEST(MsgBufferTest, ALongMessageKeepsEveryByteAsItGrowsAndIsLookedAt)
{
    // 5 header bytes, then 6000 fields of 6 bytes: past every step the storage grows by,
    // with the bytes taken (which trims the spare room) now and then on the way.
    ZRN_MsgBuffer message = started(4);
    // The copy starts with the unfinished header, including the placeholder length, which is
    // replaced at the end as writeEnd does in the message.
    Bytes expected = message.getBytes();
    for (uint32_t i = 0; i < 6000; ++i)
    {
        // The product wraps in 32 bits, which is well defined for unsigned values and gives varied
        // bytes, so a lost or moved byte shows up.
        ASSERT_TRUE(message.writeU32(i * 2654435761u));
        // When i is a multiple of 7 the string is empty and the field takes 6 bytes, otherwise 7.
        // The whole message comes to 41147 bytes, under the frame limit, so no write should be
        // refused.
        ASSERT_TRUE(message.write(std::string(i % 7 == 0 ? 0 : 1, static_cast<char>('a' + i % 26))));
        const uint32_t value = i * 2654435761u;
        expected.insert(expected.end(), {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                                         static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)});
        const size_t n = i % 7 == 0 ? 0 : 1;
        expected.insert(expected.end(), {0x00, static_cast<unsigned char>(n)});
        if (n)
            expected.push_back(static_cast<unsigned char>('a' + i % 26));
        // True at i = 999, 1999 and so on up to 5999. Looking at the bytes must not disturb the
        // writes that follow.
        if (i % 1000 == 999)
        {
            ASSERT_EQ(message.getBytes(), expected) << "after field " << i;
        }
    }
    ASSERT_TRUE(message.writeEnd());
    // For 41147 bytes the length field becomes A0 BB.
    expected[0] = static_cast<unsigned char>(expected.size() >> 8);
    expected[1] = static_cast<unsigned char>(expected.size());
    EXPECT_EQ(message.getBytes(), expected);
    EXPECT_TRUE(message.isSendable());
}

TEST(MsgBufferTest, ByteOrderSwaps)
{
    EXPECT_EQ(ByteOrder::SwapInt16(0x1234), 0x3412);
    EXPECT_EQ(ByteOrder::SwapInt32(0x12345678u), 0x78563412u);
    EXPECT_EQ(ByteOrder::SwapInt64(0x0102030405060708ull), 0x0807060504030201ull);
    // A swapped float has no useful value of its own, so the check swaps twice and expects the
    // original back.
    EXPECT_EQ(ByteOrder::SwapFloat32(ByteOrder::SwapFloat32(1.5f)), 1.5f);
    EXPECT_EQ(ByteOrder::SwapFloat64(ByteOrder::SwapFloat64(-2.25)), -2.25);
    const float one = 1.0f;
    const float swapped = ByteOrder::SwapFloat32(one);
    unsigned char a[4], b[4];
    // Copying to byte arrays shows the stored bytes directly, so the reversal is checked without
    // relying on the value of the swapped float.
    std::memcpy(a, &one, 4);
    std::memcpy(b, &swapped, 4);
    EXPECT_TRUE(a[0] == b[3] && a[1] == b[2] && a[2] == b[1] && a[3] == b[0]);
}
}
