#ifndef ZRN_TESTS_GAME_SERVER_BODYWRITER_H
#define ZRN_TESTS_GAME_SERVER_BODYWRITER_H

#include "GameFrame.h"

#include <string>

namespace zrntest
{
// Builds a message body: big-endian integers, strings as a u16 count and the bytes.
class BodyWriter
{
public:
    BodyWriter& u8(uint8_t value);
    BodyWriter& u16(uint16_t value);
    BodyWriter& u32(uint32_t value);
    BodyWriter& u64(uint64_t value);
    BodyWriter& str(const std::string& text);
    BodyWriter& raw(const Bytes& bytes);

    const Bytes& bytes() const { return m_bytes; }
    GameFrame frame(uint16_t number) const { return GameFrame{number, 0, m_bytes}; }

private:
    BodyWriter& bigEndian(uint64_t value, int width);

    Bytes m_bytes;
};
}

#endif
