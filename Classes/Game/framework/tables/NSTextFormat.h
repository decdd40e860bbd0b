#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

// Filling texts taken from tables. A table text is never used as a printf format: its first
// conversion (such as "%s" or "%d") is replaced by the value as it stands, "%%" reads as "%",
// and anything else, further conversions included, is kept as written.
namespace NSTextFormat
{
std::string fillFirstPlaceholder(const std::string& text, const std::string& value);

// printf formatting for formats that are literals of the code, cut to at most maxBytes bytes
// at a whole UTF-8 character.
std::string formatBounded(std::size_t maxBytes, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string vformatBounded(std::size_t maxBytes, const char* format, va_list args)
    __attribute__((format(printf, 2, 0)));
} // namespace NSTextFormat
