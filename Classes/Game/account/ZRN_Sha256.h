#pragma once

#include "account/ZRN_EvpDigest.h"

#include <cstddef>
#include <string>

// SHA-256 message digest (libcrypto), fed in pieces.
class ZRN_Sha256
{
public:
    ZRN_Sha256();

    void update(const void* data, size_t length);
    // The digest as 64 lowercase hexadecimal characters; the object starts afresh afterwards.
    std::string finishHex();

    static std::string hexOf(const std::string& data);
    // The digest of a whole file; false when it cannot be read.
    static bool hexOfFile(const std::string& path, std::string& out);

private:
    ZRN_EvpDigest m_digest;
};
