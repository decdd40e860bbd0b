#include "account/ZRN_VersionNumber.h"

#include <algorithm>
#include <cctype>

namespace
{
// The number of the part starting at `pos`, compared as digits without leading zeros so that
// no length overflows; `pos` moves past the part and its dot.
std::string nextPart(const std::string& text, size_t& pos)
{
    const size_t end = std::min(text.find('.', pos), text.size());
    size_t digits = pos;
    while (digits < end && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    size_t first = pos;
    while (first < digits && text[first] == '0')
        ++first;
    std::string number = text.substr(first, digits - first);
    pos = end + 1;
    return number;
}
} // namespace

int ZRN_VersionNumber::compare(const std::string& a, const std::string& b)
{
    size_t posA = 0;
    size_t posB = 0;
    while (posA < a.size() || posB < b.size())
    {
        const std::string partA = posA < a.size() ? nextPart(a, posA) : std::string();
        const std::string partB = posB < b.size() ? nextPart(b, posB) : std::string();
        if (partA.size() != partB.size())
            return partA.size() < partB.size() ? -1 : 1;
        if (const int order = partA.compare(partB); order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}
