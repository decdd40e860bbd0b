// The OpenSSL digest functions the game calls, defined over libcrypto opened on the first
// digest (platform/LazyLibrary.h): the game starts without loading it. Hidden, so a program
// that links libcrypto itself keeps calling it directly.
#include "platform/LazyLibrary.h"

#pragma GCC visibility push(hidden)
#include <openssl/evp.h>

LAZY_LIBRARY(crypto, "libcrypto.so.3")

extern "C" {

LAZY_ENTRY(crypto, const EVP_MD*, EVP_md5, (void), (), nullptr)
LAZY_ENTRY(crypto, const EVP_MD*, EVP_sha256, (void), (), nullptr)
LAZY_ENTRY(crypto, int, EVP_MD_get_size, (const EVP_MD* md), (md), -1)
LAZY_ENTRY(crypto, EVP_MD_CTX*, EVP_MD_CTX_new, (void), (), nullptr)
LAZY_ENTRY(crypto, void, EVP_MD_CTX_free, (EVP_MD_CTX * context), (context), void())
LAZY_ENTRY(crypto, int, EVP_DigestInit_ex, (EVP_MD_CTX * context, const EVP_MD* type, ENGINE* impl),
           (context, type, impl), 0)
LAZY_ENTRY(crypto, int, EVP_DigestUpdate, (EVP_MD_CTX * context, const void* data, size_t length),
           (context, data, length), 0)
LAZY_ENTRY(crypto, int, EVP_DigestFinal_ex, (EVP_MD_CTX * context, unsigned char* digest, unsigned int* size),
           (context, digest, size), 0)

} // extern "C"

#pragma GCC visibility pop
