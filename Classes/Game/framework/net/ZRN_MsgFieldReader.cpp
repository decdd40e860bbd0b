/*
 * Wraps a message buffer's readers so that a record can be read without a check after each field.
 * The value readers return 0 on failure and into leaves its field alone; both end in cut, whose
 * move to the end makes later field reads fail as well.
 */
#include "framework/net/ZRN_MsgFieldReader.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_MsgFieldReader::ZRN_MsgFieldReader(ZRN_MsgBuffer& buffer)
    : m_buffer(buffer)
    , m_bComplete(true)
{
}

uint8_t ZRN_MsgFieldReader::u8()
{
    uint8_t value = 0;
    if (!m_buffer.readU8(value))
        cut();
    return value;
}

uint16_t ZRN_MsgFieldReader::u16()
{
    uint16_t value = 0;
    if (!m_buffer.readU16(value))
        cut();
    return value;
}

uint32_t ZRN_MsgFieldReader::u32()
{
    uint32_t value = 0;
    if (!m_buffer.readU32(value))
        cut();
    return value;
}

void ZRN_MsgFieldReader::skip(uint32_t n)
{
    // The buffer's own skip is unchecked, so a shortfall has to be noticed here.
    if (m_buffer.getRemaining() < n)
        cut();
    else
        m_buffer.skipByte(n);
}

bool ZRN_MsgFieldReader::into(uint8_t& field)
{
    return kept(m_buffer.readU8(field));
}

bool ZRN_MsgFieldReader::into(uint16_t& field)
{
    return kept(m_buffer.readU16(field));
}

bool ZRN_MsgFieldReader::into(uint32_t& field)
{
    return kept(m_buffer.readU32(field));
}

bool ZRN_MsgFieldReader::into(uint64_t& field)
{
    return kept(m_buffer.readU64(field));
}

bool ZRN_MsgFieldReader::into(std::string& field)
{
    // The buffer's string reader refuses a count of 0; here it is a valid, empty text.
    const uint32_t start = m_buffer.getReadPosition();
    uint16_t count = 0;
    if (!kept(m_buffer.readU16(count) && m_buffer.getRemaining() >= count))
        return false;
    if (count == 0)
    {
        field.clear();
        return true;
    }
    // The rewind lets readString take the count again; count and length were checked above.
    m_buffer.setReadPosition(start);
    return kept(m_buffer.readString(field));
}

uint16_t ZRN_MsgFieldReader::readList(const std::function<void()>& readElement)
{
    const uint16_t count = u16();
    uint16_t read = 0;
    // With a count of 3 and bytes for one and a half elements, the second is cut short, the loop
    // ends and 2 is returned.
    while (read < count && m_bComplete && m_buffer.getRemaining() > 0)
    {
        readElement();
        ++read;
    }
    return read;
}

bool ZRN_MsgFieldReader::kept(bool read)
{
    if (!read)
        cut();
    return read;
}

void ZRN_MsgFieldReader::cut()
{
    m_buffer.setReadPosition(static_cast<uint32_t>(m_buffer.getSize()));
    m_bComplete = false;
}
