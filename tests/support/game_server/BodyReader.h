#ifndef ZRN_TESTS_GAME_SERVER_BODYREADER_H
#define ZRN_TESTS_GAME_SERVER_BODYREADER_H

#include "GameFrame.h"

#include <string>

namespace zrntest
{
// Reads a received message body in the order BodyWriter writes one. A read past the end
// fails, and so does every read after it: check ok() once at the end.
class BodyReader
{
public:
    explicit BodyReader(const Bytes& bytes) : m_bytes(bytes) {}

    uint8_t u8() { return static_cast<uint8_t>(bigEndian(1)); }
    uint16_t u16() { return static_cast<uint16_t>(bigEndian(2)); }
    uint32_t u32() { return static_cast<uint32_t>(bigEndian(4)); }
    uint64_t u64() { return bigEndian(8); }
    std::string str();

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_ok && m_position == m_bytes.size(); }

private:
    uint64_t bigEndian(size_t width);

    const Bytes& m_bytes;
    size_t m_position = 0;
    bool m_ok = true;
};
}

#endif
