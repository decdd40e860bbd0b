#pragma once

#include "account/ZRN_EvpDigest.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// MD5 message digest (RFC 1321), computed by libcrypto.
struct ZRN_MD5Context
{
    std::unique_ptr<ZRN_EvpDigest> digest; // null until MD5_Init2 and after MD5_Final2
};

void MD5_Init2(ZRN_MD5Context* context);
void MD5_Update2(ZRN_MD5Context* context, const void* data, size_t length);
// Writes the 16-byte digest and wipes the context.
void MD5_Final2(unsigned char digest[16], ZRN_MD5Context* context);

// The digest of length bytes as 32 lowercase hexadecimal characters, high half of each byte
// first, followed by a terminating zero (out holds at least 33 bytes).
void GetMD5Code(const void* data, size_t length, char out[33]);
// The digest of a whole file, read in blocks of 1024 bytes; adds the bytes read to count.
// 0 on success, -1 when the file cannot be opened or read.
int GetFileMD5Code(const char* path, uint64_t& count, char out[33]);
