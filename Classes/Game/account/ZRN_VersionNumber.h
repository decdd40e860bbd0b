#pragma once

#include <string>

// Dotted version texts ("1.2.3", or a plain number like a resource version) compared number by
// number: 1.0.9 is older than 1.0.10, and a missing number counts as 0 (1.2 equals 1.2.0).
// Each part's leading digits are its number; a part without digits counts as 0.
class ZRN_VersionNumber
{
public:
    // Negative, 0 or positive as a is older than, equal to or newer than b.
    static int compare(const std::string& a, const std::string& b);
    static bool isOlder(const std::string& version, const std::string& than) { return compare(version, than) < 0; }
};
