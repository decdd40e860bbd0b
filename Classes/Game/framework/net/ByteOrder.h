#ifndef ZRN_FRAMEWORK_BYTEORDER_H
#define ZRN_FRAMEWORK_BYTEORDER_H

#include <cstdint>

// Byte reversal of fixed-width values. The wire is big-endian; the client runs on
// little-endian processors, so every multi-byte integer crosses these functions.
namespace ByteOrder
{
uint16_t SwapInt16(uint16_t value);
uint32_t SwapInt32(uint32_t value);
uint64_t SwapInt64(uint64_t value);
float SwapFloat32(float value);
double SwapFloat64(double value);

// Between host order and big-endian wire order, either way: a swap on little-endian
// hosts, nothing on big-endian ones.
uint16_t BigEndian16(uint16_t value);
uint32_t BigEndian32(uint32_t value);
uint64_t BigEndian64(uint64_t value);
}

#endif
