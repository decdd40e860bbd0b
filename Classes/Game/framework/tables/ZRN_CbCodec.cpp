#include "framework/tables/ZRN_CbCodec.h"

#include <algorithm>
#include <cstring>

namespace
{
// The one place the masks are chosen: high half 0x5, low half 0xA.
constexpr unsigned char kMask = 0x5A;

unsigned char swapHalves(unsigned char b)
{
    return static_cast<unsigned char>((b << 4) | (b >> 4));
}
} // namespace

unsigned char ZRN_CbCodec::encodeByte(unsigned char plain)
{
    return static_cast<unsigned char>(swapHalves(plain) ^ kMask);
}

unsigned char ZRN_CbCodec::decodeByte(unsigned char scrambled)
{
    return swapHalves(static_cast<unsigned char>(scrambled ^ kMask));
}

std::string ZRN_CbCodec::decode(const unsigned char* bytes, size_t size)
{
    // Each byte decodes to one byte, so the end marker is found in its scrambled form first and
    // the text before it is decoded in one pass.
    const void* marker = size ? std::memchr(bytes, encodeByte(kEndMarker), size) : nullptr;
    const size_t length = marker ? static_cast<size_t>(static_cast<const unsigned char*>(marker) - bytes) : size;
    std::string text(length, '\0');
    std::transform(bytes, bytes + length, text.begin(),
                   [](unsigned char b) { return static_cast<char>(decodeByte(b)); });
    return text;
}

bool ZRN_CbCodec::encode(const std::string& text, std::string& out)
{
    if (text.find(static_cast<char>(kEndMarker)) != std::string::npos)
        return false;
    std::string scrambled(text.size() + 1, '\0');
    std::transform(text.begin(), text.end(), scrambled.begin(),
                   [](char c) { return static_cast<char>(encodeByte(static_cast<unsigned char>(c))); });
    scrambled.back() = static_cast<char>(encodeByte(kEndMarker));
    out.swap(scrambled);
    return true;
}
