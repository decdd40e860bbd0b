/*
 * Each read starts from 0 and asks the buffer for the field; the first failure runs cut(), so a
 * caller can read a whole record straight through and ask isComplete() once at the end.
 */
#include "framework/ZRN_MsgFieldReader.h"

#include "framework/ZRN_MsgBuffer.h"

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
    if (m_buffer.getRemaining() < n)
        cut();
    else
        m_buffer.skipByte(n);
}

uint16_t ZRN_MsgFieldReader::readList(const std::function<void()>& readElement)
{
    const uint16_t count = u16();
    uint16_t read = 0;
    // With a count of 5 and bytes for two and a half elements the result is 3: the third is cut,
    // which ends the loop, but it still counts.
    while (read < count && m_bComplete && m_buffer.getRemaining() > 0)
    {
        readElement();
        ++read;
    }
    return read;
}

void ZRN_MsgFieldReader::cut()
{
    m_buffer.setReadPosition(static_cast<uint32_t>(m_buffer.getSize()));
    m_bComplete = false;
}
