/*
 * Checks how mark-up of the form {rrggbb|text} becomes text elements, and how a text and a colour
 * are written back into that form. runsOf flattens a widget's elements into text and colour pairs,
 * which are then compared in order; the two operators let gtest compare the pairs and print them
 * on failure. The widget tests run under the engine fixture, while the static colour helpers are
 * called without it.
 */
#include "HelperFixture.h"

#include "framework/windows/ZRN_RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color3B;

namespace
{
const Color3B kWhite(255, 255, 255);
const Color3B kRed(255, 0, 0);

struct Piece
{
    std::string text;
    Color3B color;
};

bool operator==(const Piece& a, const Piece& b)
{
    return a.text == b.text && a.color == b.color;
}

std::ostream& operator<<(std::ostream& out, const Piece& run)
{
    return out << '"' << run.text << "\" (" << int(run.color.r) << ',' << int(run.color.g) << ',' << int(run.color.b)
               << ')';
}

std::vector<Piece> runsOf(const ZRN_RichText& text)
{
    std::vector<Piece> runs;
    for (engine::RichElement* element : text.getElements())
    {
        const auto* run = dynamic_cast<const engine::RichElementText*>(element);
        EXPECT_NE(run, nullptr);
        // Tag and opacity are the same for each element built from mark-up, so they are checked
        // here and left out of Piece.
        EXPECT_EQ(run->getTag(), -1);
        EXPECT_EQ(run->getOpacity(), 255);
        runs.push_back({run->getText(), run->getColor()});
    }
    return runs;
}

struct MarkupCase
{
    std::string markup;
    std::vector<Piece> expected;
};

class RichTextMarkupTest : public HelperFixture
{
};

TEST_F(RichTextMarkupTest, BuildsElementsAsATable)
{
    // Has to come through whole, so a run may not be cut at any shorter length.
    const std::string longRun(20000, 'x');
    // The text after the last run becomes an element even when it is empty, so "{ff0000|b}" gives
    // "b" and then "" in white. Empty text before or between runs gives none:
    // "{ff0000|a}{00ff00|b}" has three elements, not five. After an unclosed brace there is no
    // closing element either.
    const MarkupCase cases[] = {
        {"a{ff0000|b}c", {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
        // An unclosed run drops the rest.
        {"a{ff0000|b", {{"a", kWhite}}},
        {"{", {}},
        {"ab{", {{"ab", kWhite}}},
        {"", {{"", kWhite}}},
        {"{ff0000|b}", {{"b", kRed}, {"", kWhite}}},
        {"{ff0000|a}{00ff00|b}", {{"a", kRed}, {"b", Color3B(0, 255, 0)}, {"", kWhite}}},
        // A colour that is not six hexadecimal digits stays white.
        {"{12345|x}", {{"x", kWhite}, {"", kWhite}}},
        {"{1234567|x}", {{"x", kWhite}, {"", kWhite}}},
        {"{zz0000|bad}", {{"bad", kWhite}, {"", kWhite}}},
        {"{|x}", {{"x", kWhite}, {"", kWhite}}},
        {"{FF8000|up}", {{"up", Color3B(255, 128, 0)}, {"", kWhite}}},
        // A run in braces without a bar is shown as it stands.
        {"{00ff00}", {{"{00ff00}", kWhite}, {"", kWhite}}},
        {"{}", {{"{}", kWhite}, {"", kWhite}}},
        {"x}y", {{"x}y", kWhite}}},
        // The first bar ends the colour; the run ends at the first closing brace.
        {"{ff0000|a|b}", {{"a|b", kRed}, {"", kWhite}}},
        {"{ff0000|{x}y", {{"{x", kRed}, {"y", kWhite}}},
        {"{ff0000|}", {{"", kRed}, {"", kWhite}}},
        {"伤害{ff0000|100}点", {{"伤害", kWhite}, {"100", kRed}, {"点", kWhite}}},
        {"{0000ff|" + longRun + "}!", {{longRun, Color3B(0, 0, 255)}, {"!", kWhite}}},
        // Bytes that are no UTF-8 pass through.
        {"\xff{ff0000|\xe4}", {{"\xff", kWhite}, {"\xe4", kRed}, {"", kWhite}}},
    };
    for (const MarkupCase& c : cases)
    {
        ZRN_RichText* text = ZRN_RichText::create();
        ASSERT_NE(text, nullptr);
        text->setRichText(c.markup);
        // The mark-up is shortened for the message because one case is over 20000 characters long.
        EXPECT_EQ(runsOf(*text), c.expected) << "mark-up: " << c.markup.substr(0, 40);
    }
}

TEST_F(RichTextMarkupTest, ElementsUseTheFontSizeAndFontSetBefore)
{
    ZRN_RichText* text = ZRN_RichText::create();
    // Built before the size changes, and gone once the second text is set: the three elements
    // counted below are "c", "d" and the empty rest.
    text->setRichText("a{ff0000|b}");
    text->setFontSize(30.f);
    text->setRichText("c{ff0000|d}");
    ASSERT_EQ(text->getElements().size(), 3u);
    for (engine::RichElement* element : text->getElements())
    {
        const auto* run = static_cast<const engine::RichElementText*>(element);
        EXPECT_FLOAT_EQ(run->getFontSize(), 30.f);
        EXPECT_EQ(run->getFontName(), "");
    }
    // A new text replaces the old one.
    EXPECT_EQ(runsOf(*text), (std::vector<Piece>{{"c", kWhite}, {"d", kRed}, {"", kWhite}}));
}

TEST(RichElementTextTest, ConvertsAndParsesColours)
{
    std::string out;
    // Each channel takes two lower-case digits, so 10 is written as 0a.
    ZRN_RichElementText::convert2RichText("伤害", Color3B(255, 10, 0), out);
    EXPECT_EQ(out, "{ff0a00|伤害}");

    std::string text;
    Color3B color;
    // Reading the result back must return the text and colour it was made from.
    ZRN_RichElementText::resolvRichText(out, text, color);
    EXPECT_EQ(text, "伤害");
    EXPECT_EQ(color, Color3B(255, 10, 0));

    Color3B kept(1, 2, 3);
    // The first two digits here are valid, so a channel may not be stored before the whole string
    // has been checked.
    EXPECT_FALSE(ZRN_RichElementText::parseColor("12x456", kept));
    EXPECT_FALSE(ZRN_RichElementText::parseColor("", kept));
    EXPECT_EQ(kept, Color3B(1, 2, 3));
    // Upper and lower case may be mixed: 0a is 10, Ff is 255 and 10 is 16.
    EXPECT_TRUE(ZRN_RichElementText::parseColor("0aFf10", kept));
    EXPECT_EQ(kept, Color3B(10, 255, 16));

    // Runs that are not whole mark-up are their own text, in white.
    for (const char* run : {"ff0000|x}", "{ff0000|x", "|", "{", "}"})
    {
        // text still holds the run of the previous round, so a call that failed to set it would
        // show up as a mismatch.
        ZRN_RichElementText::resolvRichText(run, text, color);
        EXPECT_EQ(text, run);
        EXPECT_EQ(color, kWhite) << run;
    }
}
} // namespace
