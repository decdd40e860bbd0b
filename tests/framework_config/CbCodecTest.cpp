/*
 * Checks the byte scrambling of ".cb" tables, from single bytes through blocks to whole streams.
 * Encoding maps each byte and appends an encoded end marker; decoding stops at that marker or at
 * the end of the data. Since the marker is an ordinary byte value, text that contains it has to be
 * refused, and several tests turn on that rule.
 */
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/tables/ZRN_CbCodec.h"
#include "framework/tables/ZRN_XmlFile.h"

namespace
{
// Builds a block byte by byte, so that tests can leave the marker out or place it themselves,
// which encode() does not allow.
std::string scrambleWithoutMarker(const std::string& text)
{
    std::string bytes;
    for (char c : text)
        bytes.push_back(static_cast<char>(ZRN_CbCodec::encodeByte(static_cast<unsigned char>(c))));
    return bytes;
}

std::string decodeBlock(const std::string& bytes)
{
    return ZRN_XmlFile::decrypt_stream_cache(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Kept as char so that it compares equal to string elements where char is signed.
const char kEncodedMarker = static_cast<char>(0xA5);
} // namespace

TEST(CbCodec, EveryByteValueRoundTripsAndOnlyOneDecodesToTheMarker)
{
    std::set<unsigned char> images;
    int markers = 0;
    for (int b = 0; b < 256; ++b)
    {
        const auto value = static_cast<unsigned char>(b);
        EXPECT_EQ(ZRN_CbCodec::decodeByte(ZRN_CbCodec::encodeByte(value)), value) << "byte " << b;
        images.insert(ZRN_CbCodec::encodeByte(value));
        markers += ZRN_CbCodec::decodeByte(value) == ZRN_CbCodec::kEndMarker;
    }
    // 256 different images of 256 inputs make the mapping one-to-one, so exactly one stored byte
    // can mean the end.
    EXPECT_EQ(images.size(), 256u);
    EXPECT_EQ(markers, 1);
    // The shipped ".cb" files depend on the masks: the encoded marker is fixed.
    EXPECT_EQ(ZRN_CbCodec::encodeByte(ZRN_CbCodec::kEndMarker), 0xA5);
}

TEST(CbCodec, TextOfEveryOtherByteValueRoundTripsWithTheMarkerAppended)
{
    std::string text;
    // Stops at 254 because 255 is the marker value, which encode() rejects.
    for (int b = 0; b < 255; ++b)
        text.push_back(static_cast<char>(b));
    std::string scrambled;
    ASSERT_TRUE(ZRN_CbCodec::encode(text, scrambled));
    ASSERT_EQ(scrambled.size(), text.size() + 1);
    EXPECT_EQ(scrambled.back(), kEncodedMarker);
    EXPECT_EQ(decodeBlock(scrambled), text);
}

TEST(CbCodec, DecodingEndsAtTheFirstMarkerOrAtTheLastByte)
{
    const std::string text = "<page id=\"1\"/>";
    EXPECT_EQ(decodeBlock(scrambleWithoutMarker(text)), text);
    // What follows the first marker is dropped, even though it would decode to readable text.
    EXPECT_EQ(decodeBlock(scrambleWithoutMarker(text) + kEncodedMarker + scrambleWithoutMarker("<junk/>")), text);
    EXPECT_EQ(decodeBlock(std::string(1, kEncodedMarker)), "");
    EXPECT_EQ(decodeBlock(""), "");
}

TEST(CbCodec, TextHoldingTheMarkerValueIsRefused)
{
    std::string scrambled = "untouched";
    // A refusal must leave the output as it was; the stream version below likewise writes nothing,
    // not even the part before the bad byte.
    EXPECT_FALSE(ZRN_CbCodec::encode(std::string("<a>\xFF</a>"), scrambled));
    EXPECT_EQ(scrambled, "untouched");

    std::istringstream in(std::string("<a>\xFF</a>"));
    std::ostringstream out;
    EXPECT_FALSE(ZRN_XmlFile::encrypt_stream(in, out));
    EXPECT_TRUE(out.str().empty());
}

TEST(CbCodec, StreamsRoundTripAWholeFile)
{
    const std::string text = "<?xml version=\"1.0\"?>\n<page>\n  <function id=\"1\" name=\"严师\"/>\n</page>\n";
    std::istringstream plain(text);
    std::ostringstream scrambled;
    ASSERT_TRUE(ZRN_XmlFile::encrypt_stream(plain, scrambled));
    EXPECT_EQ(scrambled.str(), scrambleWithoutMarker(text) + kEncodedMarker);

    std::istringstream back(scrambled.str());
    EXPECT_EQ(ZRN_XmlFile::decrypt_stream(back), text);
}
