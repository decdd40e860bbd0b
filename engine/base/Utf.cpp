/*
 * Converts text between UTF-8, UTF-16 and code points, with decodeUtf8 and appendUtf8 as the
 * shared single-character steps. The UTF-8 readers loop on a byte position that decodeUtf8
 * advances only on success, so the first bad sequence ends the whole call. The converters clear
 * the output, build into a local string and swap it in at the end, which is why a failure never
 * leaves half a result. UTF-8 reaches UTF-16 by way of a code point string.
 */
#include "base/Utf.h"

namespace engine {

// Needs pos < in.size(), because the lead byte is read before the bounds check.
bool Utf::decodeUtf8(const std::string& in, std::size_t& pos, char32_t& out)
{
    // Plain char may be signed; a byte such as 0xC3 would then be negative and pass for ASCII in
    // the lead < 0x80 test.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in[i]); };
    unsigned char lead = byte(pos);
    std::size_t extra;
    char32_t c;
    if (lead < 0x80) {
        out = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return false;
    }
    // pos + extra is the index of the last byte needed: a three-byte lead at index 4 needs index
    // 6, so size 6 fails and size 7 passes.
    if (pos + extra >= in.size())
        return false;
    for (std::size_t i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (b & 0x3F);
    }
    // Smallest value allowed for each number of extra bytes. 0xC0 0x80 decodes to 0, below the
    // 0x80 required of two bytes, and is refused as overlong.
    static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    out = c;
    pos += extra + 1;
    return true;
}

// Does no checking, so callers must rule out surrogates and values above 0x10FFFF first. U+20AC
// takes the three-byte branch and becomes E2 82 AC.
void Utf::appendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Utf::utf8ToUtf32(const std::string& in, std::u32string& out)
{
    out.clear();
    std::u32string result;
    // A code point takes at least one byte, so the byte count is always enough room.
    result.reserve(in.size());
    for (std::size_t pos = 0; pos < in.size();) {
        char32_t c;
        if (!decodeUtf8(in, pos, c))
            return false;
        result += c;
    }
    out.swap(result);
    return true;
}

bool Utf::utf32ToUtf8(const std::u32string& in, std::string& out)
{
    out.clear();
    std::string result;
    for (char32_t c : in) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        appendUtf8(c, result);
    }
    out.swap(result);
    return true;
}

bool Utf::utf8ToUtf16(const std::string& in, std::u16string& out)
{
    out.clear();
    std::u32string points;
    if (!utf8ToUtf32(in, points))
        return false;
    std::u16string result;
    result.reserve(points.size());
    for (char32_t c : points) {
        if (c >= 0x10000) {
            // Splits the remaining 20 bits into two halves of ten: U+1F600 becomes 0xF600, then
            // 0xD83D and 0xDE00.
            c -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (c >> 10));
            result += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            result += static_cast<char16_t>(c);
        }
    }
    out.swap(result);
    return true;
}

bool Utf::utf16ToUtf8(const std::u16string& in, std::string& out)
{
    out.clear();
    std::string result;
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t c = in[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= in.size() || in[i + 1] < 0xDC00 || in[i + 1] > 0xDFFF)
                return false;
            // Reverses the split: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra ++i then skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        appendUtf8(c, result);
    }
    out.swap(result);
    return true;
}

bool Utf::isValidUtf8(const std::string& in)
{
    for (std::size_t pos = 0; pos < in.size();) {
        char32_t c;
        if (!decodeUtf8(in, pos, c))
            return false;
    }
    return true;
}

std::size_t Utf::utf8Length(const std::string& in)
{
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < in.size(); ++n) {
        char32_t c;
        if (!decodeUtf8(in, pos, c))
            return 0;
    }
    return n;
}

std::string Utf::truncateUtf8(const std::string& in, std::size_t maxBytes)
{
    // Besides saving work, this return guarantees that in[cut] below is a valid index.
    if (in.size() <= maxBytes)
        return in;
    // For the bytes 61 E2 82 AC and a limit of 3, cut moves from 3 to 1, where the lead byte E2
    // stops it, and only 61 is kept.
    std::size_t cut = maxBytes;
    // Step back over continuation bytes to the start of the character that crosses the limit.
    while (cut > 0 && (static_cast<unsigned char>(in[cut]) & 0xC0) == 0x80)
        --cut;
    return in.substr(0, cut);
}

bool Utf::isWideCodePoint(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace engine
