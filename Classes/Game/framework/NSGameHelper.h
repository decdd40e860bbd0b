#ifndef ZRN_FRAMEWORK_NSGAMEHELPER_H
#define ZRN_FRAMEWORK_NSGAMEHELPER_H

#include "base/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Stateless helpers shared by every window: numbers and times in the game's wording, quality
// colours, number and frame helpers, star rows, progress bars, table reloads, damage numbers
// and string splitting. Main thread only.
namespace NSGameHelper
{
// ---------------------------------------------------------------- numbers

// n as text: above 99999 the whole ten-thousands followed by "万" (123456 gives "12万"),
// otherwise n itself; with usePrefix the prefix (null counts as empty) goes in front.
std::string FormatNumber(uint64_t n, bool usePrefix, const char* prefix);
// The same into a buffer of `size` bytes, zero-terminated and cut at a whole UTF-8 character
// when it does not fit. False only for a null buffer or a size of 0.
bool FormatNumber(char* buffer, std::size_t size, uint64_t n, bool usePrefix, const char* prefix);

// Reads comma-separated integers into values[0 .. max). `count` becomes the number of parts
// read; every counted part is written (an empty part, also a final one after a trailing
// comma, reads 0). An empty text gives one value 0. False for a null text.
bool resolvIntValueFromString(const char* text, int values[], uint16_t& count, uint16_t max);

// The partner's look by rank: rank / 10.
uint8_t getPartnerShapeByRank(uint8_t rank);

// ---------------------------------------------------------------- times (s in seconds)

std::string formatTimeStringDHM(int s);       // "1天01时01分"
std::string formatTimeStringDHMS(int s);      // "1天01时01分01秒"
std::string formatTimeStringHMS(int s);       // "25时01分01秒", hours not wrapped at 24
std::string formatTimeStringHMS_colon(int s); // "25:01:01"
std::string formatTimeStringMS_colon(int s);  // s mod 3600 as "02:05"
// The local date and time of t as "2015-3-7 12: 5: 9"; empty when it cannot be converted.
std::string getDataTimeByUnixStamp(uint32_t t);
// "1小时2分钟5秒", leaving out zero parts; empty for 0.
std::string convertDeltaTime2String(int s);
// How long ago: "3天前", "2小时前", "5分钟前", and "1分钟前" below a minute.
std::string convertDeltaTime2Data(int s);

// ---------------------------------------------------------------- colours

// The quality colour for quality 1 to 6, lighter or darker; white and false otherwise.
bool queryColor(bool lighter, uint8_t quality, engine::Color4B& out);

// ---------------------------------------------------------------- strings

// Appends to `out` (kept as it is) every piece of `text` before each separator, empty pieces
// included, then the rest after the last separator when it is not empty. An empty separator
// occurs nowhere. False for a null separator; otherwise whether `out` holds a piece.
bool splitEx(const std::string& text, const char* separator, std::vector<std::string>& out);
} // namespace NSGameHelper

#endif
