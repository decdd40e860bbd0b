/*
 * Copies unreserved bytes of a value and replaces the others with a three-character escape.
 */
#include "network/PercentEncoding.h"

namespace engine {

std::string percentEncode(std::string_view value)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (char ch : value) {
        // As a signed char, a UTF-8 byte such as 0xC3 would be negative and index outside kHex;
        // unsigned, it gives "%C3".
        auto c = static_cast<unsigned char>(ch);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

} // namespace engine
