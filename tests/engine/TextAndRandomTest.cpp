/*
 * Covers text conversion, random numbers and logging, which need no engine fixture. The text tests
 * pair valid strings with malformed ones, the random tests compare generators by seed, and the log
 * test reads messages back through a capture object that must exist before they are logged.
 */
#include "base/Log.h"
#include "base/LogCapture.h"
#include "base/Random.h"
#include "base/Utf.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(UtfTest, RoundTripsThroughUtf16IncludingSurrogatePairs)
{
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"; // a é 中 😀
    std::u16string wide;
    ASSERT_TRUE(Utf::utf8ToUtf16(text, wide));
    // Four characters become five units, because the emoji U+1F600 needs the pair D83D, DE00.
    EXPECT_EQ(wide, (std::u16string{u'a', 0x00E9, 0x4E2D, 0xD83D, 0xDE00}));
    std::string back;
    ASSERT_TRUE(Utf::utf16ToUtf8(wide, back));
    EXPECT_EQ(back, text);
    EXPECT_EQ(Utf::utf8Length(text), 4u);
}

TEST(UtfTest, RejectsMalformedInput)
{
    const std::string bad[] = {
        "\xC0\xAF",         // overlong '/'
        "\xE4\xB8",         // truncated
        "\xED\xA0\x80",     // surrogate in UTF-8
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\x80",             // stray continuation
        "ok\xFF",
    };
    for (const std::string& s : bad) {
        // Filled beforehand to show that a failed conversion empties the output.
        std::u16string out = u"x";
        EXPECT_FALSE(Utf::utf8ToUtf16(s, out));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(Utf::isValidUtf8(s));
    }
    std::string out;
    // A high surrogate must be followed by a low one, and a low one cannot stand alone.
    EXPECT_FALSE(Utf::utf16ToUtf8(std::u16string{0xD800, u'a'}, out));
    EXPECT_FALSE(Utf::utf16ToUtf8(std::u16string{0xDC00}, out));
}

TEST(UtfTest, TruncatesAtWholeCharacters)
{
    const std::string text = "ab\xE4\xB8\xAD\xE6\x96\x87"; // ab中文
    EXPECT_EQ(Utf::truncateUtf8(text, 2), "ab");
    // The limit counts bytes. The first Chinese character fills bytes 3 to 5, so a limit of 4
    // drops it whole and 5 keeps it.
    EXPECT_EQ(Utf::truncateUtf8(text, 4), "ab");
    EXPECT_EQ(Utf::truncateUtf8(text, 5), "ab\xE4\xB8\xAD");
    EXPECT_EQ(Utf::truncateUtf8(text, 100), text);
    EXPECT_TRUE(Utf::isWideCodePoint(0x4E2D));
    EXPECT_FALSE(Utf::isWideCodePoint('a'));
}

TEST(RandomTest, SameSeedSameSequenceAndBoundsHold)
{
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.nextU32();
        EXPECT_EQ(x, b.nextU32());
        // Once a difference is found c is no longer advanced; a and b still step together.
        differs = differs || x != c.nextU32();
    }
    EXPECT_TRUE(differs);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Both bounds are included, so 2000 draws should show all five values from -2 to 2.
        int v = a.nextInt(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
        float f = a.nextFloat();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(a.nextInt(5, 5), 5);
    // With reversed bounds the first one is returned.
    EXPECT_EQ(a.nextInt(5, 1), 5);
    randomSeed(3);
    int first = random(0, 1000);
    randomSeed(3);
    EXPECT_EQ(random(0, 1000), first);
}

TEST(LogTest, CaptureSeesLevelsAndAssertLocation)
{
    LogCapture capture;
    log(LogLevel::Info, "hello");
    logf(LogLevel::Warning, "code %d", 42);
    // A false condition logs an error and lets the test go on.
    ENGINE_ASSERT_LOG(1 + 1 == 3, "maths");
    EXPECT_EQ(capture.count(LogLevel::Warning, "code 42"), 1u);
    EXPECT_EQ(capture.count(LogLevel::Info, "hello"), 1u);
    ASSERT_EQ(capture.count(LogLevel::Error, "maths"), 1u);
    std::string assertLine = capture.entries().back().message;
    EXPECT_NE(assertLine.find("TextAndRandomTest.cpp"), std::string::npos);
    // TestBody is the function GoogleTest generates around a test's code.
    EXPECT_NE(assertLine.find("TestBody"), std::string::npos);
    Log::setMinimumLevel(LogLevel::Error);
    log(LogLevel::Warning, "dropped");
    // The level is shared by the whole program, so it is lowered again for later tests.
    Log::setMinimumLevel(LogLevel::Debug);
    EXPECT_FALSE(capture.contains("dropped"));
}
