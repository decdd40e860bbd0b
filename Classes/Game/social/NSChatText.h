#pragma once

#include <cstddef>
#include <string>

// The rules chat texts meet on their way in and out.
namespace NSChatText
{
// The longest text a player may send: characters in the input line, bytes on the wire.
constexpr int kMaxInputCharacters = 60;
constexpr std::size_t kMaxTextBytes = 240;

enum class Verdict
{
    Legal,
    // A character outside the allowed ranges, a control character, or bytes that are not UTF-8.
    Illegal,
    TooLong,
};

// The send rule: every UTF-16 unit lies in U+0020-U+007E, U+0080-U+036E, U+2000-U+2BFF,
// U+4E00-U+9FFF or is one of 。，、？！：；（）“” ; control characters and invalid UTF-8
// are illegal; more than kMaxTextBytes bytes is too long.
Verdict checkSend(const std::string& text);

// The text without C0 control characters and DEL, which no XML file may hold.
std::string withoutControls(const std::string& text);

// A name or text safe to put into colour mark-up: "{", "}" and "|" become their full-width
// forms, so they show as typed and open or close no run.
std::string escapeMarkup(const std::string& text);
} // namespace NSChatText
