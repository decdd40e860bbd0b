#pragma once

#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>
#include <type_traits>

// The battle record's text form: one decimal number per line, whatever the field's width,
// so that one-byte fields (0, 9, 10, 13, 32 ...) survive formatted reading.
namespace NSRecordText
{
template <class T> void put(std::ostream& out, T value)
{
    static_assert(std::is_integral<T>::value, "integers only");
    if (std::is_signed<T>::value)
        out << static_cast<long long>(value) << '\n';
    else
        out << static_cast<unsigned long long>(value) << '\n';
}

// False, leaving the value, when the next word is no number in T's range.
template <class T> bool get(std::istream& in, T& value)
{
    static_assert(std::is_integral<T>::value, "integers only");
    if (std::is_signed<T>::value)
    {
        long long read = 0;
        if (!(in >> read) || read < std::numeric_limits<T>::min() || read > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(read);
    }
    else
    {
        in >> std::ws;
        if (in.peek() == '-')
            return false;
        unsigned long long read = 0;
        if (!(in >> read) || read > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(read);
    }
    return true;
}
} // namespace NSRecordText
