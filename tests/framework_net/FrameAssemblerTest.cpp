/*
 * Feeds hand-built byte streams to ZRN_FrameAssembler and checks which frames come back out. A
 * frame opens with a two-byte big-endian length that counts itself, then a zero byte, a two-byte
 * number and the body. Each test builds input with frame(), hands it over through append() in
 * chosen pieces, and collects the finished frames with drain().
 */
#include "framework/net/ZRN_FrameAssembler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes frame(uint16_t number, size_t bodySize, unsigned char fill = 0x5A)
{
    // The length covers its own two bytes: frame(10014, 7) is 12 bytes long and starts 00 0C 00 27
    // 1E.
    const size_t length = 5 + bodySize;
    Bytes out = {static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length), 0,
                 static_cast<unsigned char>(number >> 8), static_cast<unsigned char>(number)};
    // The cast keeps the low 8 bits, so a long body repeats its pattern after 256 bytes.
    for (size_t i = 0; i < bodySize; ++i)
        out.push_back(static_cast<unsigned char>(fill + i));
    return out;
}

std::vector<Bytes> drain(ZRN_FrameAssembler& assembler)
{
    // The loop ends when nextFrame returns false, that is, when no whole frame is waiting or the
    // stream is broken.
    std::vector<Bytes> out;
    Bytes next;
    while (assembler.nextFrame(next))
        out.push_back(next);
    return out;
}

TEST(FrameAssemblerTest, FrameSplitAtEveryOffsetComesOutOnceWhole)
{
    const Bytes whole = frame(10014, 7);
    // Both parts hold at least one byte. A cut of 1 splits the length field itself, so the
    // assembler must wait before it can even know the size.
    for (size_t cut = 1; cut < whole.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        ZRN_FrameAssembler assembler;
        assembler.append(whole.data(), cut);
        EXPECT_TRUE(drain(assembler).empty());
        assembler.append(whole.data() + cut, whole.size() - cut);
        EXPECT_EQ(drain(assembler), std::vector<Bytes>{whole});
        EXPECT_EQ(assembler.getPending(), 0u);
    }
}

TEST(FrameAssemblerTest, StreamsOfSeveralFramesInAnyPieces)
{
    Bytes stream;
    const std::vector<Bytes> frames = {frame(1, 0), frame(2, 3), frame(3, 60000), frame(4, 1)};
    for (const Bytes& f : frames)
        stream.insert(stream.end(), f.begin(), f.end());

    // The stream is 60024 bytes, so pieces of 1000 leave 24 for the last append, which std::min
    // provides. The final size delivers all four frames in a single append.
    for (size_t piece : {size_t{1}, size_t{2}, size_t{7}, size_t{1000}, stream.size()})
    {
        SCOPED_TRACE(piece);
        ZRN_FrameAssembler assembler;
        std::vector<Bytes> out;
        for (size_t at = 0; at < stream.size(); at += piece)
        {
            assembler.append(stream.data() + at, std::min(piece, stream.size() - at));
            for (Bytes& f : drain(assembler))
                out.push_back(std::move(f));
        }
        EXPECT_EQ(out, frames);
        EXPECT_FALSE(assembler.isBroken());
    }
}

TEST(FrameAssemblerTest, LengthBelowFiveBreaksTheStream)
{
    // A frame needs five bytes for length, zero byte and number, so these lengths cannot be real.
    for (uint16_t length : {0, 1, 2, 4})
    {
        SCOPED_TRACE(length);
        ZRN_FrameAssembler assembler;
        const Bytes good = frame(9, 2);
        Bytes stream = good;
        stream.push_back(static_cast<unsigned char>(length >> 8));
        stream.push_back(static_cast<unsigned char>(length));
        stream.insert(stream.end(), good.begin(), good.end());
        assembler.append(stream.data(), stream.size());
        // The frame before the bad length still comes out; nothing after it does.
        EXPECT_EQ(drain(assembler), std::vector<Bytes>{good});
        EXPECT_TRUE(assembler.isBroken());
        // The broken state lasts: a correct frame appended afterwards yields nothing.
        assembler.append(good.data(), good.size());
        EXPECT_TRUE(drain(assembler).empty());
    }
    // Five is the smallest valid length, a frame with an empty body.
    ZRN_FrameAssembler emptyBody;
    const Bytes five = frame(9, 0);
    emptyBody.append(five.data(), five.size());
    EXPECT_EQ(drain(emptyBody), std::vector<Bytes>{five});
}
}
