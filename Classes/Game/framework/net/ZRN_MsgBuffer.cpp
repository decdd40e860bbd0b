#include "framework/net/ZRN_MsgBuffer.h"

#include "framework/net/ByteOrder.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace
{
// Host order to wire order and back; the same conversion both ways.
uint8_t toWire(uint8_t value)
{
    return value;
}

uint16_t toWire(uint16_t value)
{
    return ByteOrder::BigEndian16(value);
}

uint32_t toWire(uint32_t value)
{
    return ByteOrder::BigEndian32(value);
}

uint64_t toWire(uint64_t value)
{
    return ByteOrder::BigEndian64(value);
}
}

ZRN_MsgBuffer::ZRN_MsgBuffer()
    : m_nProtocolNumber(0)
    , m_nReadPos(0)
    , m_bOverflow(false)
{
}

bool ZRN_MsgBuffer::reserveForWrite(size_t n)
{
    if (m_bOverflow || n > kMaxFrameSize - m_vBytes.size())
    {
        m_bOverflow = true;
        return false;
    }
    return true;
}

template <class T> bool ZRN_MsgBuffer::writeBig(T value)
{
    if (!reserveForWrite(sizeof value))
        return false;
    auto wire = toWire(static_cast<std::make_unsigned_t<T>>(value));
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&wire);
    m_vBytes.insert(m_vBytes.end(), p, p + sizeof wire);
    return true;
}

template <class T> bool ZRN_MsgBuffer::readBig(T& out)
{
    std::make_unsigned_t<T> wire;
    if (!readRaw(&wire, sizeof wire))
        return false;
    out = static_cast<T>(toWire(wire));
    return true;
}

bool ZRN_MsgBuffer::writeBegin()
{
    if (!reserveForWrite(2))
        return false;
    m_vBytes.push_back(0x01);
    m_vBytes.push_back(0x00);
    return true;
}

bool ZRN_MsgBuffer::writeEnd()
{
    if (m_bOverflow || m_vBytes.size() < 2)
        return false;
    uint16_t length = ByteOrder::BigEndian16(static_cast<uint16_t>(m_vBytes.size()));
    std::memcpy(m_vBytes.data(), &length, sizeof length);
    return true;
}

bool ZRN_MsgBuffer::writeU8(uint8_t value)
{
    return writeBig(value);
}

bool ZRN_MsgBuffer::writeU16(uint16_t value)
{
    return writeBig(value);
}

bool ZRN_MsgBuffer::writeU32(uint32_t value)
{
    return writeBig(value);
}

bool ZRN_MsgBuffer::writeU64(uint64_t value)
{
    return writeBig(value);
}

bool ZRN_MsgBuffer::write(const void* bytes, size_t n)
{
    if (n > kMaxFieldSize || (n > 0 && bytes == nullptr) || !reserveForWrite(2 + n))
    {
        m_bOverflow = true;
        return false;
    }
    writeU16(static_cast<uint16_t>(n));
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    m_vBytes.insert(m_vBytes.end(), p, p + n);
    return true;
}

bool ZRN_MsgBuffer::write(const std::string& text)
{
    return write(text.data(), text.size());
}

size_t ZRN_MsgBuffer::getRemaining() const
{
    return m_nReadPos >= m_vBytes.size() ? 0 : m_vBytes.size() - m_nReadPos;
}

bool ZRN_MsgBuffer::readRaw(void* dst, size_t n)
{
    if (getRemaining() < n)
        return false;
    if (n > 0)
        std::memcpy(dst, m_vBytes.data() + m_nReadPos, n);
    m_nReadPos += static_cast<uint32_t>(n);
    return true;
}

bool ZRN_MsgBuffer::readU8(uint8_t& out)
{
    return readBig(out);
}

bool ZRN_MsgBuffer::readU8(int8_t& out)
{
    return readBig(out);
}

bool ZRN_MsgBuffer::readU16(uint16_t& out)
{
    return readBig(out);
}

bool ZRN_MsgBuffer::readU16(int16_t& out)
{
    return readBig(out);
}

bool ZRN_MsgBuffer::readU32(uint32_t& out)
{
    return readBig(out);
}

bool ZRN_MsgBuffer::readU32(int32_t& out)
{
    return readBig(out);
}

bool ZRN_MsgBuffer::readU64(uint64_t& out)
{
    return readBig(out);
}

bool ZRN_MsgBuffer::readU64(int64_t& out)
{
    return readBig(out);
}

bool ZRN_MsgBuffer::read(void* dst, size_t n)
{
    if (n > 0 && dst == nullptr)
        return false;
    return readRaw(dst, n);
}

bool ZRN_MsgBuffer::readString(std::string& text)
{
    uint16_t count;
    if (!readU16(count) || count == 0 || getRemaining() < count)
        return false;
    text.assign(reinterpret_cast<const char*>(m_vBytes.data() + m_nReadPos), count);
    m_nReadPos += count;
    return true;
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
    if (m_nProtocolNumber == 0 && m_vBytes.size() >= kHeaderSize)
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
    m_vBytes.clear();
    m_vBytes.reserve(n);
    m_nProtocolNumber = 0;
    m_nReadPos = 0;
    m_bOverflow = false;
    writeU16(static_cast<uint16_t>(n - 2));
    m_vBytes.insert(m_vBytes.end(), frame + 2, frame + n);
    return true;
}

bool ZRN_MsgBuffer::isSendable() const
{
    if (m_bOverflow || m_vBytes.size() < kHeaderSize || m_vBytes.size() > kMaxFrameSize)
        return false;
    uint16_t length;
    std::memcpy(&length, m_vBytes.data(), sizeof length);
    return ByteOrder::BigEndian16(length) == m_vBytes.size();
}

bool ZRN_MsgBuffer::operator==(const ZRN_MsgBuffer& other) const
{
    return m_vBytes == other.m_vBytes;
}
