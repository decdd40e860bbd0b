/*
 * Derives the MD5 texts used in account requests: a password becomes a salted credential, and a
 * login key is hashed from that credential.
 */
#include "account/ZRN_AccountDigest.h"

#include "account/ZRN_MD5.h"
#include "framework/app/BuildSettings.h"

#include <ctime>

std::string ZRN_AccountDigest::md5Hex(const std::string& data)
{
    // 32 digits plus one spare byte; the string takes exactly 32, so that byte never reaches it.
    char out[33];
    GetMD5Code(data.data(), data.size(), out);
    return std::string(out, 32);
}

std::string ZRN_AccountDigest::passwordCredential(const std::string& password)
{
    return md5Hex(password + BuildSettings::kPasswordSalt);
}

std::string ZRN_AccountDigest::loginKey(const std::string& account, const std::string& credential,
                                        const std::string& time)
{
    // The parts are joined without separators, so their order matters.
    return md5Hex(account + credential + time + BuildSettings::kLoginKeySalt);
}

std::string ZRN_AccountDigest::currentTime()
{
    return std::to_string(static_cast<long>(std::time(nullptr)));
}

bool ZRN_AccountDigest::isCredential(const std::string& text)
{
    if (text.size() != 32)
        return false;
    for (char c : text)
    {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}
