/*
 * Makes the salted MD5 digests and the random hexadecimal text of the account service.
 * passwordDigest and loginKey fix the order in which the parts are joined for md5Hex, and toHex
 * writes out the bytes. A failure in OpenSSL is thrown as a runtime_error.
 */
#include "StandInDigest.h"

#include "framework/app/BuildSettings.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace zrntest {

namespace {
std::string toHex(const unsigned char* bytes, std::size_t n)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        // The high half comes first: 0x4f becomes "4f", and 0x05 keeps its zero as "05".
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0f];
    }
    return out;
}
} // namespace

std::string md5Hex(const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("stand-in account service: MD5 unavailable");
    return toHex(digest, length);
}

std::string passwordDigest(const std::string& password)
{
    return md5Hex(password + BuildSettings::kPasswordSalt);
}

std::string loginKey(const std::string& account, const std::string& credential, const std::string& time)
{
    // The time is hashed as text, so "07" and "7" give different keys.
    return md5Hex(account + credential + time + BuildSettings::kLoginKeySalt);
}

std::string randomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
        throw std::runtime_error("stand-in account service: no random bytes");
    return toHex(random.data(), random.size());
}

} // namespace zrntest
