#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// One laid-out line of text.
struct TextLine {
    std::string text;
    float width = 0.0f;
};

// Deterministic text measurement used by every label (there is no font rasteriser).
//
// Font model (system and TTF fonts), for a font size s:
//   - a wide character (CJK ideographs, kana, hangul, full-width forms, CJK punctuation,
//     emoji) advances s;
//   - a control character or combining mark advances 0;
//   - every other character advances s / 2;
//   - a line is 1.25 s high.
// Character maps advance every character by the cell width; lines are one cell high.
// Bitmap fonts use the advances and the line height their ".fnt" file gives.
//
// Wrapping at a width w: a line ends before the character that would make it wider than w.
// It breaks after the last space of the line, or before or after any wide character, whichever
// comes last; a word with no such place is cut at the character. Spaces at a break are dropped,
// "\n" always breaks. Invalid UTF-8 bytes count as U+FFFD (narrow).
class TextMetrics {
public:
    static TextMetrics forFont(float fontSize);
    static TextMetrics forCharMap(float cellWidth, float cellHeight);
    static TextMetrics forGlyphTable(float lineHeight, std::map<char32_t, float> advances,
                                     float missingAdvance);

    static bool isWide(char32_t cp);
    static bool isZeroWidth(char32_t cp);
    // Decodes UTF-8; each bad byte becomes U+FFFD.
    static std::u32string decodeUtf8(const std::string& text);
    // Number of characters (code points) of a UTF-8 text.
    static size_t characterCount(const std::string& text);
    // The longest prefix of `text` holding at most `maxCharacters` whole characters.
    static std::string truncateCharacters(const std::string& text, size_t maxCharacters);

    float advance(char32_t cp) const;
    float lineHeight() const { return lineHeight_; }
    float measure(const std::string& text) const;
    // Lays the text out in lines; maxWidth <= 0 breaks only at "\n".
    std::vector<TextLine> layout(const std::string& text, float maxWidth) const;

private:
    enum class Mode { Font, CharMap, Table };
    TextMetrics(Mode mode, float unit, float lineHeight) : mode_(mode), unit_(unit), lineHeight_(lineHeight) {}

    Mode mode_;
    float unit_;
    float lineHeight_;
    std::map<char32_t, float> table_;
};

}  // namespace engine
