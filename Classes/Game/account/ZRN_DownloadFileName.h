#pragma once

#include <string>

// The file name a download is stored under: the part of its address after the last "/",
// without query or fragment, keeping only the characters A-Z, a-z, 0-9, '.', '_' and '-'.
class ZRN_DownloadFileName
{
public:
    // False when nothing usable remains: "", "." or "..".
    static bool fromUrl(const std::string& url, std::string& name);
};
