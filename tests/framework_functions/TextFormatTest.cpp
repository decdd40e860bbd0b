#include <gtest/gtest.h>

#include <string>

#include "framework/tables/NSTextFormat.h"

namespace
{
struct FillCase
{
    const char* name;
    const char* text;
    const char* value;
    const char* expected;
};

class FillFirstPlaceholder : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(FillFirstPlaceholder, ReplacesOnlyTheFirstConversion)
{
    const FillCase& c = GetParam();
    EXPECT_EQ(NSTextFormat::fillFirstPlaceholder(c.text, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FillFirstPlaceholder,
    ::testing::Values(FillCase{"Text", "招募%s", "慕云秋", "招募慕云秋"}, FillCase{"AtTheStart", "%s在前", "甲", "甲在前"},
                      FillCase{"NoPlaceholder", "没有占位", "甲", "没有占位"}, FillCase{"Empty", "", "甲", ""},
                      // Only the first conversion takes the value; the others stay as written, and
                      // "%n", which formats nothing, is no placeholder.
                      FillCase{"SecondStays", "%s与%s", "甲", "甲与%s"}, FillCase{"IntegerFirst", "%d级%s", "10", "10级%s"},
                      FillCase{"CountIsNoPlaceholder", "%n%s", "甲", "%n甲"}, FillCase{"FlagsAndLength", "宽%-8.2ls度", "甲", "宽甲度"},
                      // "%%" reads as one percent sign, as it would on screen.
                      FillCase{"PercentPercent", "100%%得%s", "甲", "100%得甲"}, FillCase{"EscapedPercentS", "%%s", "甲", "%s"},
                      // A lone or unknown percent sign is kept.
                      FillCase{"TrailingPercent", "尾%", "甲", "尾%"}, FillCase{"UnknownConversion", "%y%s", "甲", "%y甲"},
                      // The value is never read as a format.
                      FillCase{"ValueIsNotAFormat", "名%s", "%s%n%d", "名%s%n%d"}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });
} // namespace

namespace
{
TEST(FormatBounded, CutsAtAWholeCharacterWithinTheLimit)
{
    // "需要等级达到" is six characters of three bytes each.
    EXPECT_EQ(NSTextFormat::formatBounded(127, "需要等级达到%d级", 20), "需要等级达到20级");
    EXPECT_EQ(NSTextFormat::formatBounded(18, "需要等级达到%d级", 20), "需要等级达到");
    EXPECT_EQ(NSTextFormat::formatBounded(20, "需要等级达到%d级", 20), "需要等级达到20");
    EXPECT_EQ(NSTextFormat::formatBounded(17, "需要等级达到%d级", 20), "需要等级达");
    EXPECT_EQ(NSTextFormat::formatBounded(0, "%d", 5), "");
    EXPECT_EQ(NSTextFormat::formatBounded(10, "%s", ""), "");
    // Longer than any fixed buffer: still whole.
    const std::string longText(600, 'x');
    EXPECT_EQ(NSTextFormat::formatBounded(1000, "%s", longText.c_str()), longText);
    EXPECT_EQ(NSTextFormat::formatBounded(127, "%s", longText.c_str()).size(), 127u);
}
} // namespace
