#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct evp_md_ctx_st;
struct evp_md_st;

// One running message digest of libcrypto, fed in pieces.
class ZRN_EvpDigest
{
public:
    // The algorithm, e.g. EVP_sha256().
    explicit ZRN_EvpDigest(const evp_md_st* algorithm);
    ~ZRN_EvpDigest();
    ZRN_EvpDigest(const ZRN_EvpDigest&) = delete;
    ZRN_EvpDigest& operator=(const ZRN_EvpDigest&) = delete;

    void update(const void* data, size_t length);
    // Writes the digest (size() bytes) and starts afresh.
    void finish(unsigned char* digest);
    size_t size() const;

    // Lowercase hexadecimal of bytes.
    static std::string toHex(const unsigned char* bytes, size_t length);

private:
    void restart();

    const evp_md_st* m_algorithm;
    evp_md_ctx_st* m_context;
};
