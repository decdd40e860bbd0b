/*
 * Decides whether a downloaded archive is the one the update list described. The checks run from
 * cheap to costly: the listed size must be a number, the file must have that size, and only then
 * is the whole file hashed. The first check that fails sets the reason.
 */
#include "account/ZRN_UpdatePatchUnit.h"

#include "account/ZRN_Decimal.h"
#include "account/ZRN_Sha256.h"

#include "platform/FileUtils.h"

#include <cctype>

ZRN_UpdatePatchUnit::~ZRN_UpdatePatchUnit() = default;

bool ZRN_UpdatePatchUnit::matchesFile(const std::string& path, std::string& why) const
{
    long long listed = 0;
    if (!ZRN_Decimal::parse(m_strSize, listed) || listed < 0)
    {
        why = "the listed size is not a byte count";
        return false;
    }
    if (engine::FileUtils::getInstance()->getFileSize(path) != listed)
    {
        why = "the archive does not have the listed size";
        return false;
    }
    // The digest is optional in the list; without one the size alone decides.
    if (m_strSha256.empty())
        return true;
    std::string digest;
    if (!ZRN_Sha256::hexOfFile(path, digest))
    {
        why = "the archive cannot be read";
        return false;
    }
    // hexOfFile gives lowercase digits while the list may use capitals, so a lowercase copy is
    // compared.
    std::string expected = m_strSha256;
    for (char& c : expected)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (digest != expected)
    {
        why = "the archive does not have the listed SHA-256";
        return false;
    }
    return true;
}
