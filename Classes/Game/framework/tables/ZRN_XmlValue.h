#pragma once

#include <cstdint>

// Text-to-number conversions of attribute values with tinyxml2's results: the plain forms the
// tables hold (an optional minus and decimal digits, a decimal point for floats) are converted
// with std::from_chars; every other text (hex, spaces, signs, exponents, overflow, words) goes to
// tinyxml2's own conversion. False, leaving the value unchanged, when the text holds no number.
class ZRN_XmlValue
{
public:
    static bool toInt(const char* text, int* value);
    static bool toUnsigned(const char* text, unsigned* value);
    static bool toInt64(const char* text, int64_t* value);
    static bool toUnsigned64(const char* text, uint64_t* value);
    // A number (non-zero is true) or true/false in the three spellings tinyxml2 knows.
    static bool toBool(const char* text, bool* value);
    static bool toFloat(const char* text, float* value);
    static bool toDouble(const char* text, double* value);

    // strtoul(text, nullptr, 10), reading a text that starts with a digit with from_chars up to
    // its first other character (a list's separator); any other text goes to strtoul.
    static unsigned long leadingUnsigned(const char* text);
};
