/*
 * Checks string and number helpers of NSGameHelper that need no engine fixture: splitting by a
 * separator, reading a comma-separated list of integers, and dividing a rank into shapes. The two
 * parsers treat a trailing separator differently: "," splits into one empty part but reads as two
 * zeros.
 */
#include "framework/windows/NSGameHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Pieces = std::vector<std::string>;

struct SplitCase
{
    const char* text;
    const char* separator;
    Pieces expected;
};

TEST(SplitExTest, SplitsAsATable)
{
    // Empty parts are kept except after a final separator. Matching runs from the left, so "1|||2"
    // by "||" is cut at the first two bars and leaves "|2". An empty separator cuts nothing.
    const SplitCase cases[] = {
        {"a,,b,", ",", {"a", "", "b"}},
        {"a,b", ",", {"a", "b"}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {",", ",", {""}},
        {"abc", ",", {"abc"}},
        {"1||2||", "||", {"1", "2"}},
        {"1|||2", "||", {"1", "|2"}},
        {"甲，乙，丙", "，", {"甲", "乙", "丙"}},
        {"abc", "", {"abc"}},
    };
    for (const SplitCase& c : cases)
    {
        Pieces out;
        const bool ok = NSGameHelper::splitEx(c.text, c.separator, out);
        EXPECT_EQ(out, c.expected) << '"' << c.text << "\" by \"" << c.separator << '"';
        EXPECT_EQ(ok, !c.expected.empty()) << c.text;
    }
}

TEST(SplitExTest, AppendsWithoutClearingAndRefusesANullSeparator)
{
    Pieces out{"kept"};
    // True although nothing is added: the result follows whether out holds anything. With an empty
    // out the same call gives false in the table above.
    EXPECT_TRUE(NSGameHelper::splitEx("", ",", out));
    EXPECT_EQ(out, Pieces{"kept"});
    EXPECT_TRUE(NSGameHelper::splitEx("x,y", ",", out));
    EXPECT_EQ(out, (Pieces{"kept", "x", "y"}));
    EXPECT_FALSE(NSGameHelper::splitEx("x,y", nullptr, out));
    EXPECT_EQ(out.size(), 3u);
}

struct IntCase
{
    const char* text;
    uint16_t max;
    std::vector<int> expected; // values[0 .. count)
};

TEST(ResolvIntValueTest, ReadsAsATable)
{
    // A part that is no number reads 0, a leading space is skipped, and values beyond the range of
    // int are clamped to its limits.
    const IntCase cases[] = {
        {"1,2,3", 8, {1, 2, 3}},
        {"", 8, {0}},
        {"7", 8, {7}},
        // The empty part after a trailing comma counts and reads 0.
        {"4,5,", 8, {4, 5, 0}},
        {",", 8, {0, 0}},
        {"1,,3", 8, {1, 0, 3}},
        {"-12, 8,x", 8, {-12, 8, 0}},
        // Stops after max values.
        {"1,2,3,4", 2, {1, 2}},
        {"1,2,", 2, {1, 2}},
        {"1,2", 0, {}},
        {"99999999999,-99999999999", 4, {2147483647, -2147483647 - 1}},
    };
    for (const IntCase& c : cases)
    {
        // Has room for the largest max in the table; the filler shows which slots were written.
        int values[8];
        for (int& v : values)
            v = 0x5a5a;
        uint16_t count = 77;
        ASSERT_TRUE(NSGameHelper::resolvIntValueFromString(c.text, values, count, c.max)) << c.text;
        EXPECT_EQ(std::vector<int>(values, values + count), c.expected) << '"' << c.text << '"';
        // Nothing is written past max.
        for (uint16_t i = c.max; i < 8; ++i)
            EXPECT_EQ(values[i], 0x5a5a) << c.text << " index " << i;
    }
}

TEST(ResolvIntValueTest, RefusesANullText)
{
    int values[2];
    uint16_t count = 5;
    EXPECT_FALSE(NSGameHelper::resolvIntValueFromString(nullptr, values, count, 2));
    // The count is reset even when the text is refused.
    EXPECT_EQ(count, 0);
}

TEST(PartnerShapeTest, IsTheRankByTen)
{
    EXPECT_EQ(NSGameHelper::getPartnerShapeByRank(0), 0);
    EXPECT_EQ(NSGameHelper::getPartnerShapeByRank(9), 0);
    EXPECT_EQ(NSGameHelper::getPartnerShapeByRank(10), 1);
    EXPECT_EQ(NSGameHelper::getPartnerShapeByRank(255), 25);
}
} // namespace
