/*
 * Reduces a download address to a plain file name by dropping unwanted characters, not replacing
 * them: "a/pack%201.zip?v=2" gives "pack201.zip".
 */
#include "account/ZRN_DownloadFileName.h"

namespace
{
bool isKept(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}
} // namespace

bool ZRN_DownloadFileName::fromUrl(const std::string& url, std::string& name)
{
    // Cut before the search for '/', since a slash inside the query would otherwise start the
    // name.
    const std::string address = url.substr(0, url.find_first_of("?#"));
    const size_t slash = address.rfind('/');
    const std::string last = slash == std::string::npos ? address : address.substr(slash + 1);
    std::string kept;
    for (const char c : last)
        if (isKept(c))
            kept += c;
    if (kept.empty() || kept == "." || kept == "..")
        return false;
    name = kept;
    return true;
}
