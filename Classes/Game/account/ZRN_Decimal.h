#pragma once

#include <charconv>
#include <limits>
#include <string_view>
#include <type_traits>

// Decimal integers of service answers and saved files: digits with an optional leading '-',
// nothing else, within the range of T.
class ZRN_Decimal
{
public:
    template <class T>
    static bool parse(std::string_view text, T& out)
    {
        static_assert(std::is_integral_v<T>, "integers only");
        T value{};
        const char* end = text.data() + text.size();
        const std::from_chars_result parsed = std::from_chars(text.data(), end, value);
        if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end)
            return false;
        out = value;
        return true;
    }

    // The same after dropping blanks and carriage returns around the number.
    template <class T>
    static bool parseTrimmed(std::string_view text, T& out)
    {
        const size_t begin = text.find_first_not_of(" \t\r");
        if (begin == std::string_view::npos)
            return false;
        return parse(text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1), out);
    }
};
