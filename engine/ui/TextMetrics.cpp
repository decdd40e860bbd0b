/*
 * Measures text and breaks it into lines using simple advance rules instead of a real font. All
 * entry points first decode UTF-8 into glyphs that remember their byte range, so widths come from
 * code points while cuts and lines are taken from the original bytes. The mode chosen by the
 * factory function decides what advance returns, and measure and layout both build on it.
 */
#include "ui/TextMetrics.h"

#include <utility>

#include "base/Utf.h"

namespace engine {
namespace {

struct Glyph {
    char32_t cp;
    size_t begin;
    size_t length;
};

// Glyphs cover the input without gaps, each beginning where the previous one ends. A malformed
// byte becomes one U+FFFD of length 1, so decoding always moves forward and no byte is lost.
std::vector<Glyph> decodeGlyphs(const std::string& s) {
    std::vector<Glyph> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        size_t len = 1;
        char32_t cp = 0xFFFD;
        if (b0 < 0x80) {
            cp = b0;
        } else {
            size_t need = 0;
            char32_t min = 0;
            if ((b0 & 0xE0) == 0xC0) { need = 1; cp = b0 & 0x1F; min = 0x80; }
            else if ((b0 & 0xF0) == 0xE0) { need = 2; cp = b0 & 0x0F; min = 0x800; }
            else if ((b0 & 0xF8) == 0xF0) { need = 3; cp = b0 & 0x07; min = 0x10000; }
            // Checks that the last continuation byte exists before any is read, so a sequence cut
            // off at the end of the string counts as malformed.
            bool ok = need > 0 && i + need < s.size();
            for (size_t k = 1; ok && k <= need; ++k) {
                const auto b = static_cast<unsigned char>(s[i + k]);
                if ((b & 0xC0) != 0x80) { ok = false; break; }
                // Each continuation byte adds six bits: E2 97 8F goes from 2 to 0x97 to 0x25CF.
                cp = (cp << 6) | (b & 0x3F);
            }
            // The minimum rejects overlong forms: C0 80 would decode to 0, below 0x80, so it
            // yields two U+FFFD instead.
            if (ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                len = need + 1;
            } else {
                cp = 0xFFFD;
                len = 1;
            }
        }
        out.push_back({cp, i, len});
        i += len;
    }
    return out;
}

bool isBreakSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

}  // namespace

TextMetrics TextMetrics::forFont(float fontSize) {
    // Size 20 gives 20 for a wide character, 10 for other visible ones and a line height of 25.
    return TextMetrics(Mode::Font, fontSize, fontSize * 1.25f);
}

TextMetrics TextMetrics::forCharMap(float cellWidth, float cellHeight) {
    return TextMetrics(Mode::CharMap, cellWidth, cellHeight);
}

TextMetrics TextMetrics::forGlyphTable(float lineHeight, std::map<char32_t, float> advances,
                                       float missingAdvance) {
    TextMetrics m(Mode::Table, missingAdvance, lineHeight);
    m.table_ = std::move(advances);
    return m;
}

bool TextMetrics::isWide(char32_t c) {
    return Utf::isWideCodePoint(c) || (c >= 0x1F300 && c <= 0x1F64F) || (c >= 0x1F900 && c <= 0x1F9FF);
}

bool TextMetrics::isZeroWidth(char32_t c) {
    // Control characters are included, so in Font mode a tab has no width although layout may
    // still break after it.
    return c < 0x20 || c == 0x7F || (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

std::u32string TextMetrics::decodeUtf8(const std::string& text) {
    std::u32string out;
    for (const Glyph& g : decodeGlyphs(text)) out.push_back(g.cp);
    return out;
}

size_t TextMetrics::characterCount(const std::string& text) { return decodeGlyphs(text).size(); }

std::string TextMetrics::truncateCharacters(const std::string& text, size_t maxCharacters) {
    const std::vector<Glyph> glyphs = decodeGlyphs(text);
    if (glyphs.size() <= maxCharacters) return text;
    // Cuts at the first byte of the first character left out; the check above guarantees that this
    // glyph exists.
    return text.substr(0, glyphs[maxCharacters].begin);
}

float TextMetrics::advance(char32_t cp) const {
    switch (mode_) {
        case Mode::CharMap:
            // Everything but a line break takes a full cell, even characters that other modes give
            // no width.
            return cp == '\n' ? 0.0f : unit_;
        case Mode::Table: {
            auto it = table_.find(cp);
            // A table entry wins even for a zero-width character; the missing advance is used only
            // for other characters without an entry.
            return it != table_.end() ? it->second : (isZeroWidth(cp) ? 0.0f : unit_);
        }
        case Mode::Font:
            break;
    }
    if (isZeroWidth(cp)) return 0.0f;
    return isWide(cp) ? unit_ : unit_ * 0.5f;
}

float TextMetrics::measure(const std::string& text) const {
    float w = 0.0f;
    for (const Glyph& g : decodeGlyphs(text)) w += advance(g.cp);
    return w;
}

// Fills lines greedily, and breaks only at line feeds when maxWidth is 0 or less. With font size
// 10 and maxWidth 12, "aa bb" reaches 15 after the space; the first b does not fit, so the lines
// are "aa" and "bb", each 10 wide.
std::vector<TextLine> TextMetrics::layout(const std::string& text, float maxWidth) const {
    const std::vector<Glyph> glyphs = decodeGlyphs(text);
    std::vector<TextLine> lines;
    // The small allowance keeps rounding in the summed widths from breaking a line that fits
    // exactly.
    const float limit = maxWidth + 1e-3f;

    size_t lineStart = 0;  // glyph index where the current line begins
    float width = 0.0f;
    size_t breakAt = 0;     // glyph index where the next line would start after a soft break
    bool hasBreak = false;

    auto emit = [&](size_t endGlyph) {
        // Trailing spaces of a line are not part of it.
        size_t end = endGlyph;
        while (end > lineStart && isBreakSpace(glyphs[end - 1].cp)) --end;
        TextLine line;
        float w = 0.0f;
        if (end > lineStart) {
            const size_t b = glyphs[lineStart].begin;
            line.text = text.substr(b, glyphs[end - 1].begin + glyphs[end - 1].length - b);
            // Summed again, because the running width may include trailing spaces or glyphs that
            // move to the next line.
            for (size_t k = lineStart; k < end; ++k) w += advance(glyphs[k].cp);
        }
        line.width = w;
        lines.push_back(std::move(line));
    };
    auto skipSpaces = [&](size_t from) {
        while (from < glyphs.size() && isBreakSpace(glyphs[from].cp)) ++from;
        return from;
    };
    auto widthOf = [&](size_t from, size_t to) {
        float w = 0.0f;
        for (size_t k = from; k < to; ++k) w += advance(glyphs[k].cp);
        return w;
    };

    size_t i = 0;
    while (i < glyphs.size()) {
        const char32_t cp = glyphs[i].cp;
        if (cp == '\n') {
            emit(i);
            lineStart = i + 1;
            width = 0.0f;
            hasBreak = false;
            ++i;
            continue;
        }
        const float a = advance(cp);
        // A line takes at least one glyph however narrow the limit, which keeps the loop from
        // breaking forever at the same place. Spaces may overrun the limit, since emit trims them.
        if (maxWidth > 0.0f && i > lineStart && width + a > limit && !isBreakSpace(cp)) {
            // Without an earlier break opportunity, a long word is split right before the glyph
            // that does not fit.
            size_t next = (hasBreak && breakAt > lineStart) ? breakAt : i;
            emit(next);
            // Spaces are skipped only after a soft break; those following a line feed stay as
            // indentation.
            lineStart = skipSpaces(next);
            // Glyphs between the break and i have already been passed, so their width is carried
            // over to the new line.
            width = widthOf(lineStart, i);
            hasBreak = false;
            continue;  // re-examine glyph i on the new line
        }
        width += a;
        if (isBreakSpace(cp)) {
            breakAt = i + 1;
            hasBreak = true;
        } else if (isWide(cp) || (i + 1 < glyphs.size() && isWide(glyphs[i + 1].cp))) {
            // A wide character may end a line, and may start one.
            breakAt = i + 1;
            hasBreak = true;
        }
        ++i;
    }
    // Always adds the last line, so empty text gives one empty line and text ending in a line feed
    // gives an empty line after it.
    emit(glyphs.size());
    return lines;
}

}  // namespace engine
