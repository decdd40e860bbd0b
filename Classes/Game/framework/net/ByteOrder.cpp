/*
 * Reverses bytes with shifts and masks, building the 64-bit swap on the 32-bit one and the
 * floating-point swaps on the integer ones. The BigEndian functions swap or pass the value through
 * according to a constant fixed at compile time.
 */
#include "framework/net/ByteOrder.h"

#include <cstring>

namespace
{
constexpr bool kHostIsBig = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;

// Reverses the bytes of a floating-point value's representation.
template <class Bits, class Float> Float swapBits(Float value, Bits (*swap)(Bits))
{
    static_assert(sizeof(Bits) == sizeof(Float), "same width");
    Bits bits;
    // memcpy moves the raw bits, where a pointer cast would break the C++ aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    bits = swap(bits);
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}
}

namespace ByteOrder
{
uint16_t SwapInt16(uint16_t value)
{
    // 0x1234 gives 0x12 | 0x123400, and the cast cuts that to 0x3412.
    return static_cast<uint16_t>((value >> 8) | (value << 8));
}

uint32_t SwapInt32(uint32_t value)
{
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) |
           ((value & 0x00FF0000u) >> 8) | ((value & 0xFF000000u) >> 24);
}

uint64_t SwapInt64(uint64_t value)
{
    // Each half is swapped and moved to the other's place: 0x0102030405060708 becomes
    // 0x0807060504030201.
    return (static_cast<uint64_t>(SwapInt32(static_cast<uint32_t>(value))) << 32) |
           SwapInt32(static_cast<uint32_t>(value >> 32));
}

float SwapFloat32(float value)
{
    return swapBits<uint32_t>(value, SwapInt32);
}

double SwapFloat64(double value)
{
    return swapBits<uint64_t>(value, SwapInt64);
}

uint16_t BigEndian16(uint16_t value)
{
    return kHostIsBig ? value : SwapInt16(value);
}

uint32_t BigEndian32(uint32_t value)
{
    return kHostIsBig ? value : SwapInt32(value);
}

uint64_t BigEndian64(uint64_t value)
{
    return kHostIsBig ? value : SwapInt64(value);
}
}
