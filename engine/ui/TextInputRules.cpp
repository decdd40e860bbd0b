/*
 * Decides what a string becomes after typing, deleting or masking, without keeping any state.
 * Typing runs in a fixed order: cut at the line break, filter by charset, append to the current
 * text, then limit the length. Lengths count decoded code points, not bytes, so a multi-byte
 * character is kept or removed whole.
 */
#include "ui/TextInputRules.h"

#include "base/Utf.h"
#include "ui/TextMetrics.h"

namespace engine {

std::string TextInputRules::filter(const std::string& typed, Charset charset, bool allowLineBreaks,
                                   const std::string& current) {
    const std::u32string in = TextMetrics::decodeUtf8(typed);
    // A point already in the current text counts too: typing "2.3" after "1.5" in Decimal keeps
    // only "23".
    bool hasPoint = current.find('.') != std::string::npos;
    std::u32string out;
    for (char32_t c : in) {
        // Dropped even where line breaks are allowed, so a carriage return and line feed pair
        // becomes one line break.
        if (c == '\r') continue;
        if (c == '\n') {
            if (allowLineBreaks) out.push_back(c);
            continue;
        }
        bool ok = true;
        const bool digit = c >= '0' && c <= '9';
        switch (charset) {
            case Charset::Any: break;
            case Charset::Numeric: ok = digit; break;
            case Charset::Decimal:
                ok = digit || (c == '.' && !hasPoint);
                hasPoint = hasPoint || c == '.';
                break;
            case Charset::Phone:
                ok = digit || c == '+' || c == '-' || c == '(' || c == ')' || c == ' ' || c == '*' || c == '#';
                break;
        }
        if (ok) out.push_back(c);
    }
    std::string result;
    Utf::utf32ToUtf8(out, result);
    return result;
}

std::string TextInputRules::type(const std::string& current, const std::string& typed, Charset charset,
                                 bool allowLineBreaks, int maxLength, bool& endsInput) {
    const size_t lineBreak = allowLineBreaks ? std::string::npos : typed.find('\n');
    endsInput = lineBreak != std::string::npos;
    // With no break found, the whole text is taken. In Numeric, "12" followed by typed "3a", a
    // break and "4" gives "123" and ends the input.
    return append(current, filter(typed.substr(0, lineBreak), charset, allowLineBreaks, current), maxLength);
}

std::string TextInputRules::cut(const std::string& text, int maxLength) {
    if (maxLength <= 0) return text;
    return TextMetrics::truncateCharacters(text, static_cast<size_t>(maxLength));
}

std::string TextInputRules::append(const std::string& current, const std::string& typed, int maxLength) {
    // The limit applies to the joined text, so a current text already over it is shortened as
    // well.
    return cut(current + typed, maxLength);
}

std::string TextInputRules::withoutLastCharacter(const std::string& text) {
    const size_t n = TextMetrics::characterCount(text);
    // The empty case must return early, as n - 1 would wrap around. A combining accent is a code
    // point of its own and goes alone, leaving its base letter.
    return n == 0 ? text : TextMetrics::truncateCharacters(text, n - 1);
}

std::string TextInputRules::mask(const std::string& text) {
    std::string out;
    for (size_t i = TextMetrics::characterCount(text); i > 0; --i) out += kMask;
    return out;
}

}  // namespace engine
