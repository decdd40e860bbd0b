/*
 * Fills table texts by scanning them by hand, so their content never reaches printf, and formats
 * the code's own patterns through vsnprintf. The scan copies text through and asks
 * conversionLength how much to replace at a percent sign. The bounded functions share one path
 * that measures, writes and then cuts.
 */
#include "framework/tables/NSTextFormat.h"

#include "base/Utf.h"

#include <cstdio>
#include <cstring>

namespace
{
// Length of the conversion starting at text[at] == '%' (flags, width, precision, length
// modifiers, conversion letter); 0 when what follows is not one.
size_t conversionLength(const std::string& text, size_t at)
{
    size_t i = at + 1;
    while (i < text.size() && std::strchr("-+ #0", text[i]))
        ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
    }
    while (i < text.size() && std::strchr("hlLqjzt", text[i]))
        ++i;
    // The length includes the percent sign: "%05.2f" gives 6.
    if (i < text.size() && std::strchr("sdiucxXoeEfFgGaAp", text[i]))
        return i + 1 - at;
    return 0;
}
} // namespace

std::string NSTextFormat::fillFirstPlaceholder(const std::string& text, const std::string& value)
{
    std::string out;
    out.reserve(text.size() + value.size());
    bool filled = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        // Tested before any conversion, so "%%" shrinks to "%" even after the value is in.
        if (i + 1 < text.size() && text[i + 1] == '%')
        {
            out += '%';
            ++i;
            continue;
        }
        // Once filled, a length of 0 sends later conversions down the literal path.
        const size_t length = filled ? 0 : conversionLength(text, i);
        if (length == 0)
        {
            out += '%';
            continue;
        }
        out += value;
        filled = true;
        // The loop's own increment covers the last character.
        i += length - 1;
    }
    return out;
}

std::string NSTextFormat::formatBounded(std::size_t maxBytes, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = vformatBounded(maxBytes, format, args);
    va_end(args);
    return text;
}

std::string NSTextFormat::vformatBounded(std::size_t maxBytes, const char* format, va_list args)
{
    // Measuring uses up a va_list, so it works on a copy and args stays fresh for the writing
    // pass.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0)
        return std::string();
    // The extra byte takes the terminator vsnprintf writes; the resize drops it again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    return engine::Utf::truncateUtf8(text, maxBytes);
}
