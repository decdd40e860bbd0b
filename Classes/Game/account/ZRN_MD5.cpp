#include "account/ZRN_MD5.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr unsigned kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

uint32_t rotateLeft(uint32_t value, unsigned bits)
{
    return (value << bits) | (value >> (32 - bits));
}

void transform(uint32_t state[4], const unsigned char block[64])
{
    uint32_t words[16];
    for (int i = 0; i < 16; ++i)
    {
        words[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8 |
                   static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i)
    {
        uint32_t f;
        int g;
        if (i < 16)
        {
            f = (b & c) | (~b & d);
            g = i;
        }
        else if (i < 32)
        {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        }
        else if (i < 48)
        {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        }
        else
        {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t next = d;
        d = c;
        c = b;
        b = b + rotateLeft(a + f + kSine[i] + words[g], kShift[i]);
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void toHex(const unsigned char digest[16], char out[33])
{
    static const char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i)
    {
        out[i * 2] = kDigits[digest[i] >> 4];
        out[i * 2 + 1] = kDigits[digest[i] & 0x0f];
    }
    out[32] = '\0';
}
} // namespace

void MD5_Init2(ZRN_MD5Context* context)
{
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
    context->bitCount = 0;
    std::memset(context->buffer, 0, sizeof(context->buffer));
}

void MD5_Update2(ZRN_MD5Context* context, const void* data, size_t length)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t used = static_cast<size_t>((context->bitCount >> 3) & 63);
    context->bitCount += static_cast<uint64_t>(length) << 3;
    while (length > 0)
    {
        const size_t take = length < 64 - used ? length : 64 - used;
        std::memcpy(context->buffer + used, bytes, take);
        used += take;
        bytes += take;
        length -= take;
        if (used == 64)
        {
            transform(context->state, context->buffer);
            used = 0;
        }
    }
}

void MD5_Final2(unsigned char digest[16], ZRN_MD5Context* context)
{
    unsigned char length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<unsigned char>(context->bitCount >> (8 * i));
    const size_t used = static_cast<size_t>((context->bitCount >> 3) & 63);
    static const unsigned char kPadding[64] = {0x80};
    MD5_Update2(context, kPadding, used < 56 ? 56 - used : 120 - used);
    MD5_Update2(context, length, sizeof(length));
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 4; ++j)
            digest[i * 4 + j] = static_cast<unsigned char>(context->state[i] >> (8 * j));
    }
    std::memset(context, 0, sizeof(*context));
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
        count += n;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return -1;
    unsigned char digest[16];
    MD5_Final2(digest, &context);
    toHex(digest, out);
    return 0;
}
