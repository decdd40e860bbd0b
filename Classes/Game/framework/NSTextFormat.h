#pragma once

#include <string>

// Filling texts taken from tables. A table text is never used as a printf format: its first
// conversion (such as "%s" or "%d") is replaced by the value as it stands, "%%" reads as "%",
// and anything else, further conversions included, is kept as written.
namespace NSTextFormat
{
std::string fillFirstPlaceholder(const std::string& text, const std::string& value);
} // namespace NSTextFormat
