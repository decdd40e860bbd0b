/*
 * Computes SHA-256 digests as hexadecimal text on top of the shared EVP digest helper; the static
 * helpers use a digest object of their own, so they do not disturb one being fed elsewhere.
 */
#include "account/ZRN_Sha256.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

ZRN_Sha256::ZRN_Sha256()
    : m_digest(EVP_sha256())
{
}

void ZRN_Sha256::update(const void* data, size_t length)
{
    m_digest.update(data, length);
}

std::string ZRN_Sha256::finishHex()
{
    // Room for the largest EVP digest; only the first size() bytes are turned into text.
    unsigned char digest[EVP_MAX_MD_SIZE];
    m_digest.finish(digest);
    return ZRN_EvpDigest::toHex(digest, m_digest.size());
}

std::string ZRN_Sha256::hexOf(const std::string& data)
{
    ZRN_Sha256 digest;
    digest.update(data.data(), data.size());
    return digest.finishHex();
}

bool ZRN_Sha256::hexOfFile(const std::string& path, std::string& out)
{
    // The deleter closes the file on each return below, and is not run when fopen gave null.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    ZRN_Sha256 digest;
    unsigned char block[4096];
    size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, file.get())) > 0)
        digest.update(block, read);
    // fread returns 0 at the end and on an error alike, so ferror has to tell them apart. On
    // failure out keeps its old value.
    if (std::ferror(file.get()))
        return false;
    out = digest.finishHex();
    return true;
}
