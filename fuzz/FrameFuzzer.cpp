// The receive side of the message client: bytes from the server arrive in pieces of any size
// and are cut into frames, each frame is taken into a message buffer and its fields are read.
#include "FuzzSupport.h"

#include "framework/net/ZRN_FrameAssembler.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"

#include <string>
#include <vector>

namespace
{
// Reads fields of the widths the bytes themselves name, as a record reader would.
void readFields(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    uint8_t kind = 0;
    while (reader.isComplete() && reader.into(kind))
    {
        uint32_t u32 = 0;
        uint64_t u64 = 0;
        std::string text;
        switch (kind % 5)
        {
        case 0: reader.u8(); break;
        case 1: reader.u16(); break;
        case 2: reader.into(u32); break;
        case 3: reader.into(u64); break;
        default: reader.into(text); break;
        }
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte sets the size of the pieces the rest arrives in.
    const size_t piece = static_cast<size_t>(data[0]) * 37 % 700 + 1;
    ++data;
    --size;

    ZRN_FrameAssembler assembler;
    std::vector<unsigned char> frame;
    size_t framed = 0;
    for (size_t at = 0; at < size; at += piece)
    {
        const size_t n = std::min(piece, size - at);
        assembler.append(data + at, n);
        while (assembler.nextFrame(frame))
        {
            const size_t length = (static_cast<size_t>(frame[0]) << 8) | frame[1];
            zrnfuzz::check(length == frame.size() && length >= ZRN_MsgBuffer::kHeaderSize,
                           "a frame is as long as its length field says");
            framed += frame.size();
            ZRN_MsgBuffer buffer;
            zrnfuzz::check(buffer.setReceivedFrame(frame.data(), frame.size()), "a whole frame is taken in");
            buffer.getProtocolNumber();
            buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
            readFields(buffer);
        }
    }
    if (!assembler.isBroken())
        zrnfuzz::check(framed + assembler.getPending() == size, "no byte is lost or doubled");
    return 0;
}
