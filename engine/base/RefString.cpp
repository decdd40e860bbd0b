#include "base/RefString.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

RefString* RefString::create(const std::string& text)
{
    auto* s = new RefString(text);
    s->autorelease();
    return s;
}

int RefString::intValue() const
{
    return static_cast<int>(std::strtol(m_text.c_str(), nullptr, 10));
}

unsigned RefString::uintValue() const
{
    return static_cast<unsigned>(std::strtoul(m_text.c_str(), nullptr, 10));
}

float RefString::floatValue() const
{
    return std::strtof(m_text.c_str(), nullptr);
}

double RefString::doubleValue() const
{
    return std::strtod(m_text.c_str(), nullptr);
}

bool RefString::boolValue() const
{
    std::string lower = m_text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return !(lower.empty() || lower == "0" || lower == "false" || lower == "no");
}

} // namespace engine
