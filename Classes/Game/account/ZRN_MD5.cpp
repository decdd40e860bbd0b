/*
 * Runs bytes through a libcrypto MD5 digest held in a context and hands back the result raw or as
 * hex text. The order is init, updates, final; the buffer and file helpers run it on a context of
 * their own.
 */
#include "account/ZRN_MD5.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstring>

namespace
{
void toHex(const unsigned char digest[16], char out[33])
{
    const std::string hex = ZRN_EvpDigest::toHex(digest, 16);
    // 33 bytes take the terminating zero along with the 32 characters.
    std::memcpy(out, hex.c_str(), 33);
}
} // namespace

void MD5_Init2(ZRN_MD5Context* context)
{
    context->digest = std::make_unique<ZRN_EvpDigest>(EVP_md5());
}

void MD5_Update2(ZRN_MD5Context* context, const void* data, size_t length)
{
    // A finished or unstarted context begins a new message here.
    if (!context->digest)
        MD5_Init2(context);
    context->digest->update(data, length);
}

void MD5_Final2(unsigned char digest[16], ZRN_MD5Context* context)
{
    if (!context->digest)
        MD5_Init2(context);
    context->digest->finish(digest);
    context->digest.reset();
}

void GetMD5Code(const void* data, size_t length, char out[33])
{
    ZRN_MD5Context context;
    MD5_Init2(&context);
    MD5_Update2(&context, data, length);
    unsigned char digest[16];
    MD5_Final2(digest, &context);
    toHex(digest, out);
}

int GetFileMD5Code(const char* path, uint64_t& count, char out[33])
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return -1;
    ZRN_MD5Context context;
    MD5_Init2(&context);
    unsigned char block[1024];
    size_t n;
    while ((n = std::fread(block, 1, sizeof(block), file)) > 0)
    {
        MD5_Update2(&context, block, n);
        // Added to the caller's value, not reset, even when a later read fails.
        count += n;
    }
    // fread returns 0 at the end and on error alike, so ferror decides, before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return -1;
    unsigned char digest[16];
    MD5_Final2(digest, &context);
    toHex(digest, out);
    return 0;
}
