#include "framework/tables/ZRN_CbCodec.h"

#include <algorithm>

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
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < size; ++i)
    {
        const unsigned char b = decodeByte(bytes[i]);
        if (b == kEndMarker)
            break;
        text.push_back(static_cast<char>(b));
    }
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
