/*
 * Checks the headless text model that turns strings into widths and wrapped lines. Advances come
 * from a font size, a fixed cell or a table of glyphs, and measuring and layout add them up
 * character by character after decoding UTF-8.
 */
#include <gtest/gtest.h>

#include "ui/TextMetrics.h"

using engine::TextLine;
using engine::TextMetrics;

namespace {

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

}  // namespace

TEST(TextMetrics, FontModelAdvancesNarrowWideAndZeroWidth) {
    const TextMetrics m = TextMetrics::forFont(20);
    EXPECT_FLOAT_EQ(m.advance('a'), 10);
    EXPECT_FLOAT_EQ(m.advance(U'中'), 20);
    EXPECT_FLOAT_EQ(m.advance(U'，'), 20);  // full-width comma
    EXPECT_FLOAT_EQ(m.advance(U'\u0301'), 0);
    EXPECT_FLOAT_EQ(m.lineHeight(), 25);
    // Two narrow and two wide characters: 10 + 10 + 20 + 20.
    EXPECT_FLOAT_EQ(m.measure("ab中文"), 60);
}

TEST(TextMetrics, InvalidUtf8CountsAsReplacementCharacters) {
    const TextMetrics m = TextMetrics::forFont(10);
    // The literal is split because "b" is a hex digit and would otherwise be read into the escape
    // before it. Each of the two stray bytes gives its own replacement character.
    EXPECT_EQ(TextMetrics::decodeUtf8(std::string("a\xE4\xB8") + "b"), std::u32string(U"a\uFFFD\uFFFDb"));
    // A replacement character advances like a narrow one, half the font size.
    EXPECT_FLOAT_EQ(m.measure("\xFF"), 5);
    EXPECT_EQ(TextMetrics::characterCount("中a文"), 3u);
    EXPECT_EQ(TextMetrics::truncateCharacters("中a文b", 2), "中a");
    EXPECT_EQ(TextMetrics::truncateCharacters("ab", 5), "ab");
}

TEST(TextMetrics, WrapsMixedCjkAndAsciiAtTheRightPlaces) {
    const TextMetrics m = TextMetrics::forFont(20);  // narrow 10, wide 20
    struct Case {
        const char* text;
        // A width of 0 turns wrapping off, so only newlines split the text. A line may fill the
        // width exactly: 40 + 20 + 20 = 80 still fits. Empty text gives one empty line, not none.
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"hello world", 60, {"hello", "world"}},
        {"hello world", 200, {"hello world"}},
        {"中文字符测试", 60, {"中文字", "符测试"}},
        {"abc中文", 60, {"abc中", "文"}},
        {"获得ab金币x10", 80, {"获得ab金", "币x10"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // no break place: cut at the character
        {"ab cd\nef", 0, {"ab cd", "ef"}},
        {"one  two", 40, {"one", "two"}},  // spaces at a break are dropped
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts(m.layout(c.text, c.width)), c.lines) << c.text << " at " << c.width;
    }
}

TEST(TextMetrics, LineWidthsNeverExceedTheWrapWidth) {
    const TextMetrics m = TextMetrics::forFont(24);
    const auto lines = m.layout("江湖路远，侠客Lv.30 name+3 *2 来自远方的朋友", 130);
    // Makes sure the text really wrapped, since the loop below would prove little on a single
    // line.
    ASSERT_GT(lines.size(), 1u);
    for (const auto& l : lines) EXPECT_LE(l.width, 130.0f) << l.text;
}

TEST(TextMetrics, CharMapAndGlyphTablesUseTheirOwnAdvances) {
    const TextMetrics cells = TextMetrics::forCharMap(14, 20);
    EXPECT_FLOAT_EQ(cells.measure("1234"), 56);
    EXPECT_FLOAT_EQ(cells.lineHeight(), 20);
    const TextMetrics table = TextMetrics::forGlyphTable(30, {{'1', 8}, {'2', 12}}, 5);
    // 8 + 12 + 12 for the known glyphs, plus the default of 5 for "x", which the table lacks.
    EXPECT_FLOAT_EQ(table.measure("122x"), 37);
}
