#pragma once

#include <string>

// How a role name is weighed: a CJK ideograph (U+4E00..U+9FFF) weighs 2, an ASCII letter or
// digit 1, anything else makes the name illegal. Text that is not valid UTF-8 is illegal.
namespace ZRN_NameRule
{
constexpr int kMaxWeight = 10;
// -1 illegal, 0 too heavy, 1 fits.
int checkName(const std::string& text);
} // namespace ZRN_NameRule
