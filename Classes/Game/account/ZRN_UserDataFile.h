#pragma once

#include "account/ZRN_SavedLogin.h"

#include <cstddef>
#include <string>

// "userData.bin" in the writable directory: five lines (account, credential, guest flag "1"
// or "0", last zone, previous zone), at most 1023 bytes, every byte stored through a fixed
// reversible mapping (exclusive-or, exchange of the two four-bit halves, exclusive-or).
// The file is replaced atomically and readable by its owner only. Its contents are never
// logged.
class ZRN_UserDataFile
{
public:
    static constexpr const char* kFileName = "userData.bin";
    static constexpr size_t kMaxTextSize = 1023;

    static std::string getPath();

    // False, leaving the old file as it was, when a value holds a line break, the text would
    // exceed kMaxTextSize or the file cannot be written.
    static bool save(const ZRN_SavedLogin& login);
    // The plain text of the file; false when it is missing, empty or longer than kMaxTextSize.
    static bool read(std::string& text);

    // The five lines.
    static std::string format(const ZRN_SavedLogin& login);
    // False for text that is not exactly five lines with decimal numbers in lines 3 to 5.
    static bool parse(const std::string& text, ZRN_SavedLogin& login);

    static unsigned char encodeByte(unsigned char plain);
    static unsigned char decodeByte(unsigned char stored);
};
