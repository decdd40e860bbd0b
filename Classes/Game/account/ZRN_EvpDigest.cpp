/*
 * Wraps one libcrypto digest context that the object owns and frees. The context is initialised
 * from construction on and again after each finish, so one object can digest several messages in
 * turn.
 */
#include "account/ZRN_EvpDigest.h"

#include <openssl/evp.h>

#include <cstdlib>

ZRN_EvpDigest::ZRN_EvpDigest(const evp_md_st* algorithm)
    : m_algorithm(algorithm)
    , m_context(EVP_MD_CTX_new())
{
    if (!m_context)
        std::abort(); // out of memory
    restart();
}

ZRN_EvpDigest::~ZRN_EvpDigest()
{
    EVP_MD_CTX_free(m_context);
}

void ZRN_EvpDigest::restart()
{
    EVP_DigestInit_ex(m_context, m_algorithm, nullptr);
}

void ZRN_EvpDigest::update(const void* data, size_t length)
{
    if (length > 0)
        EVP_DigestUpdate(m_context, data, length);
}

void ZRN_EvpDigest::finish(unsigned char* digest)
{
    unsigned int written = 0;
    EVP_DigestFinal_ex(m_context, digest, &written);
    // A finalised context takes no more data until it is initialised again.
    restart();
}

size_t ZRN_EvpDigest::size() const
{
    return static_cast<size_t>(EVP_MD_get_size(m_algorithm));
}

std::string ZRN_EvpDigest::toHex(const unsigned char* bytes, size_t length)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(length * 2, '0');
    for (size_t i = 0; i < length; ++i) {
        // High half first, two characters a byte: 0x3f becomes "3f".
        hex[i * 2] = kDigits[bytes[i] >> 4];
        hex[i * 2 + 1] = kDigits[bytes[i] & 0x0f];
    }
    return hex;
}
