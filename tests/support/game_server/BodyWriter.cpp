/*
 * Appends integers high byte first, and strings or raw bytes unchanged, to one buffer; each call
 * returns the writer, so a body reads as one chain in wire order.
 */
#include "BodyWriter.h"

namespace zrntest
{
BodyWriter& BodyWriter::bigEndian(uint64_t value, int width)
{
    // Width 2 shifts by 8, then 0: 0x1234 goes out as 12, 34.
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        m_bytes.push_back(static_cast<uint8_t>(value >> shift));
    return *this;
}

BodyWriter& BodyWriter::u8(uint8_t value)
{
    return bigEndian(value, 1);
}

BodyWriter& BodyWriter::u16(uint16_t value)
{
    return bigEndian(value, 2);
}

BodyWriter& BodyWriter::u32(uint32_t value)
{
    return bigEndian(value, 4);
}

BodyWriter& BodyWriter::u64(uint64_t value)
{
    return bigEndian(value, 8);
}

BodyWriter& BodyWriter::str(const std::string& text)
{
    u16(static_cast<uint16_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

BodyWriter& BodyWriter::raw(const Bytes& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}
}
