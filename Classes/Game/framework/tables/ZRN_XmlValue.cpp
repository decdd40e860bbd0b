/*
 * Converts attribute text to numbers in two steps. plainNumberEnd first checks that the whole text
 * is in plain decimal form, then fromPlain converts it with std::from_chars. If either refuses,
 * the public method passes the same text to tinyxml2, whose answer is final. A null text fails
 * both steps and gives false.
 */
#include "framework/tables/ZRN_XmlValue.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <tinyxml2.h>

namespace
{
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The end of the text when the whole of it is [-]digits, or with a fraction [-]digits[.digits] /
// [-].digits; null otherwise. One pass finds both.
const char* plainNumberEnd(const char* text, bool minus, bool fraction)
{
    const char* p = text;
    if (minus && *p == '-')
        ++p;
    bool digits = false;
    bool point = false;
    // "-", "." and an empty text pass the loop without a digit and are refused by the final test;
    // a second point or any other character ends the scan at once.
    for (; *p; ++p)
    {
        if (isDigit(*p))
            digits = true;
        else if (fraction && *p == '.' && !point)
            point = true;
        else
            return nullptr;
    }
    return digits ? p : nullptr;
}

// The plain form converted by from_chars; false (the caller asks tinyxml2) for any other text or
// a value out of the type's range.
template <class T>
bool fromPlain(const char* text, T* value, bool minus, bool fraction)
{
    const char* end = text ? plainNumberEnd(text, minus, fraction) : nullptr;
    if (!end)
        return false;
    T converted{};
    const std::from_chars_result result = std::from_chars(text, end, converted);
    // The output is written only after a complete conversion. "3000000000" is plain but too large
    // for an int, so from_chars reports an error and the caller's value stays as it was.
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    *value = converted;
    return true;
}
} // namespace

bool ZRN_XmlValue::toInt(const char* text, int* value)
{
    return fromPlain(text, value, true, false) || (text && tinyxml2::XMLUtil::ToInt(text, value));
}

bool ZRN_XmlValue::toUnsigned(const char* text, unsigned* value)
{
    // Minus is not accepted as plain here, so "-1" is left to tinyxml2's own unsigned conversion.
    return fromPlain(text, value, false, false) || (text && tinyxml2::XMLUtil::ToUnsigned(text, value));
}

bool ZRN_XmlValue::toInt64(const char* text, int64_t* value)
{
    return fromPlain(text, value, true, false) || (text && tinyxml2::XMLUtil::ToInt64(text, value));
}

bool ZRN_XmlValue::toUnsigned64(const char* text, uint64_t* value)
{
    return fromPlain(text, value, false, false) || (text && tinyxml2::XMLUtil::ToUnsigned64(text, value));
}

bool ZRN_XmlValue::toBool(const char* text, bool* value)
{
    // Read as an int first, so "2" gives true and "0" gives false, while "true" is not plain and
    // goes to tinyxml2.
    int number = 0;
    if (fromPlain(text, &number, true, false))
    {
        *value = number != 0;
        return true;
    }
    return text && tinyxml2::XMLUtil::ToBool(text, value);
}

bool ZRN_XmlValue::toFloat(const char* text, float* value)
{
    return fromPlain(text, value, true, true) || (text && tinyxml2::XMLUtil::ToFloat(text, value));
}

bool ZRN_XmlValue::toDouble(const char* text, double* value)
{
    return fromPlain(text, value, true, true) || (text && tinyxml2::XMLUtil::ToDouble(text, value));
}

unsigned long ZRN_XmlValue::leadingUnsigned(const char* text)
{
    const char* end = text;
    while (isDigit(*end))
        ++end;
    unsigned long value = 0;
    // For "12,5" the digits end at the comma and 12 is returned. With no leading digit, or a value
    // too large for the type, strtoul decides instead. The text must not be null.
    if (end != text && std::from_chars(text, end, value).ec == std::errc())
        return value;
    return std::strtoul(text, nullptr, 10);
}
