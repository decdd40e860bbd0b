#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// SHA-256 message digest (FIPS 180-4), fed in pieces.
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
    void reset();
    void compress(const unsigned char block[64]);

    std::array<uint32_t, 8> m_state;
    uint64_t m_nLength = 0; // bytes so far
    std::array<unsigned char, 64> m_buffer;
    size_t m_nBuffered = 0;
};
