#pragma once

#include <cstddef>
#include <string>

namespace engine {

// UTF-8 / UTF-16 / code point conversion. Conversions fail (return false and leave the
// output empty) on malformed input: bad sequences, overlong forms, surrogates in UTF-8,
// unpaired surrogates in UTF-16, values above U+10FFFF.
class Utf {
public:
    Utf() = delete;

    static bool utf8ToUtf16(const std::string& in, std::u16string& out);
    static bool utf16ToUtf8(const std::u16string& in, std::string& out);
    static bool utf8ToUtf32(const std::string& in, std::u32string& out);
    static bool utf32ToUtf8(const std::u32string& in, std::string& out);

    static bool isValidUtf8(const std::string& in);
    // Number of code points; 0 for invalid input.
    static std::size_t utf8Length(const std::string& in);
    // The longest prefix of at most maxBytes bytes that ends on a whole character.
    static std::string truncateUtf8(const std::string& in, std::size_t maxBytes);
    // True for CJK ideographs, kana, hangul and full-width forms (drawn two columns wide).
    static bool isWideCodePoint(char32_t c);

private:
    // Decodes one code point at `pos`; advances pos; false on a malformed sequence.
    static bool decodeUtf8(const std::string& in, std::size_t& pos, char32_t& out);
    static void appendUtf8(char32_t c, std::string& out);
};

} // namespace engine
