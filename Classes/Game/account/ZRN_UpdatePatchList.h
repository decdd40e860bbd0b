#pragma once

#include "account/ZRN_UpdatePatchUnit.h"

#include <memory>
#include <string>
#include <vector>

// The "urllist" of an update answer: one patch per line, "version,type,size,address", the
// address running to the line end, optionally followed by ",<SHA-256 in 64 hexadecimal
// digits>". Lines with fewer fields, an empty address or a size that is not a byte count are
// skipped (and logged); blank lines are ignored.
class ZRN_UpdatePatchList
{
public:
    using Patches = std::vector<std::shared_ptr<ZRN_UpdatePatchUnit>>;

    static Patches parse(const std::string& text);
    // One line; null when it is malformed.
    static std::shared_ptr<ZRN_UpdatePatchUnit> parseLine(const std::string& line);
};
