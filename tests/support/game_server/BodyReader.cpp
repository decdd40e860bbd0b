/*
 * Reads big-endian numbers and length-prefixed strings from a byte buffer, advancing one shared
 * position. A read longer than what is left clears m_ok, after which bigEndian returns 0 and str
 * an empty string.
 */
#include "BodyReader.h"

namespace zrntest
{
uint64_t BodyReader::bigEndian(size_t width)
{
    if (!m_ok || m_bytes.size() - m_position < width)
    {
        m_ok = false;
        return 0;
    }
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = value << 8 | m_bytes[m_position++];
    return value;
}

std::string BodyReader::str()
{
    const size_t length = u16();
    if (!m_ok || m_bytes.size() - m_position < length)
    {
        m_ok = false;
        return std::string();
    }
    std::string text(m_bytes.begin() + static_cast<long>(m_position),
                     m_bytes.begin() + static_cast<long>(m_position + length));
    m_position += length;
    return text;
}
}
