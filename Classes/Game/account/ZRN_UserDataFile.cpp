/*
 * Turns a saved login into five lines of text and back, and keeps that text in one file with every
 * byte mapped. Saving is one call that checks, formats, encodes and writes; loading takes two,
 * read for the decoded text and then parse for the fields. No state is held between calls, so both
 * directions agree only through the shared line order and the mirrored byte mapping.
 */
#include "account/ZRN_UserDataFile.h"

#include "account/ZRN_Decimal.h"
#include "base/Log.h"
#include "framework/app/BuildSettings.h"
#include "platform/FileUtils.h"

#include <vector>

namespace
{
// Its own inverse: 0x3A becomes 0xA3 and then 0x3A again. The cast drops the bits that the shift
// leaves above the eighth.
unsigned char swapHalves(unsigned char value)
{
    return static_cast<unsigned char>((value << 4) | (value >> 4));
}

bool holdsLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

std::string ZRN_UserDataFile::getPath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

unsigned char ZRN_UserDataFile::encodeByte(unsigned char plain)
{
    return swapHalves(plain ^ BuildSettings::kUserDataMaskIn) ^ BuildSettings::kUserDataMaskOut;
}

unsigned char ZRN_UserDataFile::decodeByte(unsigned char stored)
{
    // Undoes encodeByte in reverse order: outer mask, halves, inner mask. A change to one function
    // needs the matching change in the other, and files already written would no longer decode.
    return swapHalves(stored ^ BuildSettings::kUserDataMaskOut) ^ BuildSettings::kUserDataMaskIn;
}

std::string ZRN_UserDataFile::format(const ZRN_SavedLogin& login)
{
    return login.account + "\n" + login.credential + "\n" + (login.guest ? "1" : "0") + "\n" +
           std::to_string(login.lastZone) + "\n" + std::to_string(login.previousZone) + "\n";
}

bool ZRN_UserDataFile::parse(const std::string& text, ZRN_SavedLogin& login)
{
    std::string lines[5];
    size_t start = 0;
    for (std::string& line : lines)
    {
        const size_t end = text.find('\n', start);
        // The fifth line needs its closing newline too, so text cut off at the end fails.
        if (end == std::string::npos)
            return false;
        line = text.substr(start, end - start);
        start = end + 1;
    }
    // Text after the fifth newline is refused. The lines were split at '\n', so the check can only
    // find a '\r' here.
    if (start != text.size() || holdsLineBreak(lines[0]) || holdsLineBreak(lines[1]))
        return false;
    uint32_t guest = 0;
    // Filled separately so that a failed parse leaves the caller's login untouched.
    ZRN_SavedLogin parsed;
    if (!ZRN_Decimal::parse(lines[2], guest) || !ZRN_Decimal::parse(lines[3], parsed.lastZone) ||
        !ZRN_Decimal::parse(lines[4], parsed.previousZone))
        return false;
    parsed.account = lines[0];
    parsed.credential = lines[1];
    parsed.guest = guest != 0;
    login = parsed;
    return true;
}

bool ZRN_UserDataFile::save(const ZRN_SavedLogin& login)
{
    // An account such as "a\nb" would make six lines and shift every later field.
    if (holdsLineBreak(login.account) || holdsLineBreak(login.credential))
    {
        engine::log(engine::LogLevel::Warning, "login data not saved: a value holds a line break");
        return false;
    }
    const std::string text = format(login);
    // The same limit as in read, so a file written here is not refused there for its length.
    if (text.size() > kMaxTextSize)
    {
        engine::log(engine::LogLevel::Warning, "login data not saved: too long");
        return false;
    }
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size());
    for (char c : text)
        bytes.push_back(encodeByte(static_cast<unsigned char>(c)));
    return engine::FileUtils::getInstance()->writePrivateDataToFile(bytes, getPath());
}

bool ZRN_UserDataFile::read(std::string& text)
{
    const std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getDataFromFile(getPath());
    if (bytes.empty() || bytes.size() > kMaxTextSize)
        return false;
    text.clear();
    text.reserve(bytes.size());
    for (unsigned char b : bytes)
        text.push_back(static_cast<char>(decodeByte(b)));
    return true;
}
