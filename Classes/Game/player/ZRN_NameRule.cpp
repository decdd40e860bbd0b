/*
 * Decodes a name one code point at a time and sums the weights. Checking stops with -1 at the
 * first malformed sequence or character outside the accepted ranges, even if the sum is already
 * too heavy. The decoder moves the index itself, so the loop has no increment.
 */
#include "player/ZRN_NameRule.h"

#include <cstdint>

namespace
{
// The next code point of valid UTF-8 at `i`, moving i past it; false for a bad sequence.
bool nextCodePoint(const std::string& text, size_t& i, uint32_t& out)
{
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    size_t length = 0;
    uint32_t cp = 0;
    if (lead < 0x80)
    {
        out = lead;
        ++i;
        return true;
    }
    if ((lead & 0xE0) == 0xC0)
        length = 2, cp = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, cp = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, cp = lead & 0x07;
    else
        return false;
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is refused.
    if (i + length > text.size())
        return false;
    for (size_t k = 1; k < length; ++k)
    {
        if ((byte(i + k) & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by sequence length, to refuse overlong forms: C0 80 decodes to 0, below 0x80.
    static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    out = cp;
    i += length;
    return true;
}
} // namespace

namespace ZRN_NameRule
{
int checkName(const std::string& text)
{
    int weight = 0;
    for (size_t i = 0; i < text.size();)
    {
        uint32_t cp = 0;
        if (!nextCodePoint(text, i, cp))
            return -1;
        if (cp >= 0x4E00 && cp <= 0x9FFF)
            weight += 2;
        else if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9'))
            weight += 1;
        else
            return -1;
    }
    // Three ideographs and four letters weigh 6 + 4 = 10 and fit; an empty text weighs 0 and also
    // returns 1.
    return weight <= kMaxWeight ? 1 : 0;
}
} // namespace ZRN_NameRule
