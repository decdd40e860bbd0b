/*
 * Turns numbers, times and lists into display text and back, and looks up quality colours. The
 * functions keep no state between calls, so they can be used in any order. Most of the time texts
 * go through one small formatting helper, and the parsing of number lists through one saturating
 * conversion.
 */
#include "framework/NSGameHelper.h"

#include "base/Utf.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace NSGameHelper
{
namespace
{
// snprintf into a std::string; formats are literals of this file only.
template <class... Args>
std::string format(const char* fmt, Args... args)
{
    // Room for 63 bytes and the terminator. snprintf returns the full length even when it had to
    // cut, hence the min below; an error gives an empty string.
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, fmt, args...);
    return n > 0 ? std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1))
                 : std::string();
}

// atoi of [begin, end) that saturates instead of overflowing.
int toInt(const char* begin, const char* end)
{
    // strtol needs a terminated string, so the range is copied; a part without leading digits
    // reads as 0.
    const std::string part(begin, end);
    const long v = std::strtol(part.c_str(), nullptr, 10);
    // Where long has 64 bits, 3000000000 ends here as INT_MAX; where it has 32, strtol has already
    // stopped at the limit.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// Indexed by quality - 1, so both tables need an entry for each quality queryColor accepts.
const engine::Color4B kDarkerQuality[6] = {
    {140, 140, 140, 255}, {24, 173, 34, 255}, {35, 136, 238, 255},
    {152, 47, 219, 255},  {212, 133, 9, 255}, {211, 30, 30, 255},
};
const engine::Color4B kLighterQuality[6] = {
    {238, 238, 238, 255}, {149, 255, 56, 255}, {72, 227, 255, 255},
    {224, 133, 255, 255}, {255, 177, 54, 255}, {255, 59, 59, 255},
};
} // namespace

// ---------------------------------------------------------------- numbers

std::string FormatNumber(uint64_t n, bool usePrefix, const char* prefix)
{
    std::string text = (usePrefix && prefix) ? prefix : "";
    // From 100000 on the number is given in units of 10000, rounded down: 123456 becomes "12万",
    // while 99999 is written out.
    if (n > 99999)
        text += std::to_string(n / 10000) + "万";
    else
        text += std::to_string(n);
    return text;
}

bool FormatNumber(char* buffer, std::size_t size, uint64_t n, bool usePrefix, const char* prefix)
{
    if (!buffer || size == 0)
        return false;
    // One byte is kept for the terminator, and the copy relies on the text being no longer than
    // size - 1. A shortened text still returns true.
    const std::string text = engine::Utf::truncateUtf8(FormatNumber(n, usePrefix, prefix), size - 1);
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return true;
}

// Reads a comma-separated list into values, which needs room for max entries. "12,,7" gives 12, 0,
// 7, and an empty text gives a single 0 if max allows it.
bool resolvIntValueFromString(const char* text, int values[], uint16_t& count, uint16_t max)
{
    count = 0;
    if (!text)
        return false;
    const char* part = text;
    const char* p = text;
    for (; *p; ++p)
    {
        if (*p != ',')
            continue;
        // Further parts are ignored without an error: "1,2,3" with a max of 2 gives 1, 2 and true.
        if (count >= max)
            return true;
        values[count++] = toInt(part, p);
        part = p + 1;
    }
    // The last part: after a trailing comma it is empty and reads 0.
    if (count < max)
        values[count++] = toInt(part, p);
    return true;
}

uint8_t getPartnerShapeByRank(uint8_t rank)
{
    // Integer division, so ranks 0 to 9 give 0 and 37 gives 3.
    return rank / 10;
}

// ---------------------------------------------------------------- times

std::string formatTimeStringDHM(int s)
{
    // 93784 s becomes "1天02时03分"; the 4 s left over are dropped.
    return format("%d天%02d时%02d分", s / 86400, (s % 86400) / 3600, (s % 3600) / 60);
}

std::string formatTimeStringDHMS(int s)
{
    return format("%d天%02d时%02d分%02d秒", s / 86400, (s % 86400) / 3600, (s % 3600) / 60, s % 60);
}

std::string formatTimeStringHMS(int s)
{
    // Hours do not wrap at a day: 93784 s starts with 26 hours.
    return format("%02d时%02d分%02d秒", s / 3600, (s % 3600) / 60, s % 60);
}

std::string formatTimeStringHMS_colon(int s)
{
    return format("%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
}

std::string formatTimeStringMS_colon(int s)
{
    // Whole hours are dropped: 3725 s becomes "02:05".
    const int rest = s % 3600;
    return format("%02d:%02d", rest / 60, rest % 60);
}

std::string getDataTimeByUnixStamp(uint32_t t)
{
    const std::time_t when = static_cast<std::time_t>(t);
    std::tm local{};
    if (!localtime_r(&when, &local))
        return std::string();
    // The fields are in local time; tm_year counts from 1900 and tm_mon from 0. %2d pads with a
    // space, so 9:05:07 reads " 9: 5: 7".
    return format("%d-%d-%d %2d:%2d:%2d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
}

std::string convertDeltaTime2String(int s)
{
    std::string text;
    // Parts that are 0 are left out: 3605 s becomes "1小时5秒", and 0 gives an empty text.
    if (s / 3600 > 0)
        text += format("%d小时", s / 3600);
    if ((s / 60) % 60 > 0)
        text += format("%d分钟", (s / 60) % 60);
    if (s % 60 != 0)
        text += format("%d秒", s % 60);
    return text;
}

std::string convertDeltaTime2Data(int s)
{
    // Only the largest whole unit is named: 7300 s gives "2小时前". Anything under a minute, 0
    // included, counts as one minute.
    if (s / 86400 > 0)
        return format("%d天前", s / 86400);
    if (s / 3600 > 0)
        return format("%d小时前", s / 3600);
    if (s / 60 > 0)
        return format("%d分钟前", s / 60);
    return "1分钟前";
}

// ---------------------------------------------------------------- colours

bool queryColor(bool lighter, uint8_t quality, engine::Color4B& out)
{
    if (quality < 1 || quality > 6)
    {
        // An unknown quality still sets the colour, to white, so callers may ignore the result.
        out = engine::Color4B(255, 255, 255, 255);
        return false;
    }
    out = (lighter ? kLighterQuality : kDarkerQuality)[quality - 1];
    return true;
}

// ---------------------------------------------------------------- strings

bool splitEx(const std::string& text, const char* separator, std::vector<std::string>& out)
{
    if (!separator)
        return false;
    const std::size_t step = std::strlen(separator);
    std::size_t from = 0;
    // An empty separator would match at the same place for ever, so the text is then kept whole.
    if (step > 0)
    {
        for (std::size_t at = text.find(separator, from); at != std::string::npos; at = text.find(separator, from))
        {
            out.push_back(text.substr(from, at - from));
            from = at + step;
        }
    }
    // Empty parts in the middle are kept but a last empty one is not: "a,,b," gives "a", "", "b".
    // Parts are added to what out already holds, and the result looks at the whole list.
    if (from < text.size())
        out.push_back(text.substr(from));
    return !out.empty();
}
} // namespace NSGameHelper
