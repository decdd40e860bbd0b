/*
 * Builds outgoing frames and re-creates received ones in one byte vector, of which m_nSize bytes
 * are filled and m_nRoom may be. Writers take space through grow, which turns to growSlow when the
 * room runs out; an overflow sets the room to 0, so later field writes end up there too and are
 * refused. Reads and skips move m_nReadPos, and setReceivedFrame resets the whole state so a
 * buffer can be filled again.
 */
#include "framework/net/ZRN_MsgBuffer.h"

#include "framework/net/ByteOrder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

ZRN_MsgBuffer::ZRN_MsgBuffer()
    : m_nProtocolNumber(0)
    , m_nReadPos(0)
    , m_bOverflow(false)
{
}

bool ZRN_MsgBuffer::writeBegin()
{
    unsigned char* start = grow(2);
    if (!start)
        return false;
    // These bytes only hold the place of the length, which writeEnd fills in once the size is
    // known.
    start[0] = 0x01;
    start[1] = 0x00;
    return true;
}

unsigned char* ZRN_MsgBuffer::growSlow(size_t n)
{
    const size_t needed = m_nSize + n;
    if (m_bOverflow || needed > kMaxFrameSize)
    {
        markOverflow();
        return nullptr;
    }
    if (m_vBytes.size() < needed)
    {
        // Most requests fit the first kilobyte; a larger one quadruples its room once or twice.
        size_t room = m_vBytes.size() < 1024 ? 1024 : m_vBytes.size() * 4;
        // With 1,024 bytes held and 5,000 needed, the room goes from 4,096 to 16,384.
        while (room < needed)
            room *= 4;
        m_vBytes.resize(room);
    }
    // Quadrupling can reach 65,536, one past the largest frame, hence the cap. The room now covers
    // the request, so the second grow cannot come back here.
    m_nRoom = std::min(m_vBytes.size(), kMaxFrameSize);
    return grow(n);
}

bool ZRN_MsgBuffer::writeEnd()
{
    if (m_bOverflow || m_nSize < 2)
        return false;
    uint16_t length = ByteOrder::BigEndian16(static_cast<uint16_t>(m_nSize));
    std::memcpy(m_vBytes.data(), &length, sizeof length);
    return true;
}

bool ZRN_MsgBuffer::read(void* dst, size_t n)
{
    if (n > 0 && dst == nullptr)
        return false;
    return readRaw(dst, n);
}

std::unique_ptr<char[]> ZRN_MsgBuffer::readString()
{
    std::string text;
    if (!readString(text))
        return nullptr;
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

ZRN_MsgBuffer& ZRN_MsgBuffer::skipByte(uint32_t n)
{
    // Saturate rather than wrap, so a huge skip stays past the end.
    const uint32_t room = std::numeric_limits<uint32_t>::max() - m_nReadPos;
    m_nReadPos += n < room ? n : room;
    return *this;
}

ZRN_MsgBuffer& ZRN_MsgBuffer::skipU8()
{
    return skipByte(1);
}

ZRN_MsgBuffer& ZRN_MsgBuffer::skipU16()
{
    return skipByte(2);
}

ZRN_MsgBuffer& ZRN_MsgBuffer::skipU32()
{
    return skipByte(4);
}

ZRN_MsgBuffer& ZRN_MsgBuffer::skipU64()
{
    return skipByte(8);
}

ZRN_MsgBuffer& ZRN_MsgBuffer::backSkipByte(uint32_t n)
{
    m_nReadPos = n < m_nReadPos ? m_nReadPos - n : 0;
    return *this;
}

uint16_t ZRN_MsgBuffer::getProtocolNumber()
{
    if (m_nProtocolNumber == 0 && m_nSize >= kHeaderSize)
    {
        uint16_t number;
        std::memcpy(&number, m_vBytes.data() + kNumberOffset, sizeof number);
        m_nProtocolNumber = ByteOrder::BigEndian16(number);
    }
    return static_cast<uint16_t>(m_nProtocolNumber);
}

uint16_t ZRN_MsgBuffer::readProtocolNumber(const unsigned char* bytes, uint16_t& out)
{
    std::memcpy(&out, bytes + 1, sizeof out);
    return out;
}

bool ZRN_MsgBuffer::setReceivedFrame(const unsigned char* frame, size_t n)
{
    if (frame == nullptr || n < kHeaderSize || n > kMaxFrameSize)
        return false;
    m_vBytes.resize(n);
    m_nRoom = n;
    m_nSize = 0;
    m_nProtocolNumber = 0;
    m_nReadPos = 0;
    m_bOverflow = false;
    // A 300-byte frame gets 298 in its first two bytes. The room was set to n above, so both
    // appends fit without reallocating.
    writeU16(static_cast<uint16_t>(n - 2));
    std::memcpy(grow(n - 2), frame + 2, n - 2);
    return true;
}

bool ZRN_MsgBuffer::isSendable() const
{
    if (m_bOverflow || m_nSize < kHeaderSize || m_nSize > kMaxFrameSize)
        return false;
    uint16_t length;
    std::memcpy(&length, m_vBytes.data(), sizeof length);
    return ByteOrder::BigEndian16(length) == m_nSize;
}

bool ZRN_MsgBuffer::operator==(const ZRN_MsgBuffer& other) const
{
    // Spare room beyond m_nSize may differ between equal messages, so it is left out.
    return m_nSize == other.m_nSize && std::equal(m_vBytes.begin(), m_vBytes.begin() + m_nSize, other.m_vBytes.begin());
}
