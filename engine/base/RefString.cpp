/*
 * Reads numbers and booleans out of text for a reference-counted string; the instance readings
 * forward to the static ones, which also serve plain strings.
 */
#include "base/RefString.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

// The returned string belongs to the autorelease pool; retain it to keep it.
RefString* RefString::create(const std::string& text)
{
    auto* s = new RefString(text);
    s->autorelease();
    return s;
}

int RefString::intValue() const
{
    return toInt(m_text);
}

unsigned RefString::uintValue() const
{
    return toUnsigned(m_text);
}

float RefString::floatValue() const
{
    return toFloat(m_text);
}

double RefString::doubleValue() const
{
    return toDouble(m_text);
}

bool RefString::boolValue() const
{
    return toBool(m_text);
}

int RefString::toInt(const std::string& text)
{
    // Parsing stops at the first character that does not fit: "12px" gives 12 and "px" gives 0.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

unsigned RefString::toUnsigned(const std::string& text)
{
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
}

float RefString::toFloat(const std::string& text)
{
    return std::strtof(text.c_str(), nullptr);
}

double RefString::toDouble(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

bool RefString::toBool(const std::string& text)
{
    // The whole text must match, without trimming, so "No" is false but "00" is true. The unsigned
    // char parameter matters because tolower is undefined for negative values.
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return !(lower.empty() || lower == "0" || lower == "false" || lower == "no");
}

} // namespace engine
