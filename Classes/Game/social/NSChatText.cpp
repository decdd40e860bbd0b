/*
 * Judges chat text before sending and rewrites text for storage or colour mark-up. checkSend works
 * on UTF-16 units, the two rewriting functions on single bytes.
 */
#include "social/NSChatText.h"

#include "base/Utf.h"

namespace NSChatText
{
namespace
{
bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

bool isAllowedUnit(char16_t unit)
{
    if (isControl(unit))
        return false;
    // Surrogates (0xD800-0xDFFF) match neither these ranges nor the cases below, so a character
    // that needs a pair, such as an emoji at U+1F600, is refused.
    if (unit <= 0x036E || (unit >= 0x2000 && unit <= 0x2BFF) || (unit >= 0x4E00 && unit <= 0x9FFF))
        return true;
    switch (unit)
    {
    case 0x3002: // 。
    case 0xFF0C: // ，
    case 0x3001: // 、
    case 0xFF1F: // ？
    case 0xFF01: // ！
    case 0xFF1A: // ：
    case 0xFF1B: // ；
    case 0xFF08: // （
    case 0xFF09: // ）
    case 0x201C: // “
    case 0x201D: // ”
        return true;
    default:
        return false;
    }
}
} // namespace

Verdict checkSend(const std::string& text)
{
    std::u16string units;
    if (!engine::Utf::utf8ToUtf16(text, units))
        return Verdict::Illegal;
    for (char16_t unit : units)
        if (!isAllowedUnit(unit))
            return Verdict::Illegal;
    // Length is judged last, so a text that is both illegal and too long reports Illegal. 80
    // Chinese characters of 3 bytes make 240 and pass; 81 make 243 and do not.
    return text.size() > kMaxTextBytes ? Verdict::TooLong : Verdict::Legal;
}

std::string withoutControls(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // Bytes of a multi-byte UTF-8 character are all 0x80 or higher, so dropping single bytes
    // cannot split one.
    for (char c : text)
        if (!isControl(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

std::string escapeMarkup(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
        case '{':
            out += "\xEF\xBD\x9B"; // ｛
            break;
        case '}':
            out += "\xEF\xBD\x9D"; // ｝
            break;
        case '|':
            out += "\xEF\xBD\x9C"; // ｜
            break;
        default:
            out += c;
        }
    }
    return out;
}
} // namespace NSChatText
