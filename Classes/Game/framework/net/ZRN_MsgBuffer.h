#ifndef ZRN_FRAMEWORK_ZRN_MSGBUFFER_H
#define ZRN_FRAMEWORK_ZRN_MSGBUFFER_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

// One wire message. Frame layout, both directions:
//   u16 BE  total length, counting these two bytes
//   u8      flag, 0 in requests
//   u16 BE  message number
//   ...     body
// Strings and blobs are a u16 BE count followed by the bytes; lists a u16 count and the
// elements. A received frame is kept with its first two bytes holding length - 2; the flag,
// number and body keep offsets 2, 3 and 5.
//
// Writers append at the end, readers read at the read position. A reader that lacks bytes
// returns false and leaves its output and the position as they were. No writer lets the
// buffer grow past kMaxFrameSize or writes a string longer than kMaxFieldSize: it refuses,
// marks the buffer overflowed, and writeEnd() and the message client then refuse the frame.
class ZRN_MsgBuffer
{
public:
    static constexpr size_t kMaxFrameSize = 65535;
    static constexpr size_t kMaxFieldSize = 65535;
    static constexpr size_t kHeaderSize = 5;
    static constexpr size_t kNumberOffset = 3;

    ZRN_MsgBuffer();

    // Building a request: writeBegin(), writeU8(0), writeU16(number), the body, writeEnd().
    bool writeBegin();
    bool writeEnd();
    bool writeU8(uint8_t value) { return writeBig(value); }
    bool writeU16(uint16_t value) { return writeBig(value); }
    bool writeU32(uint32_t value) { return writeBig(value); }
    bool writeU64(uint64_t value) { return writeBig(value); }
    bool write(const void* bytes, size_t n)
    {
        if (n > kMaxFieldSize || (n > 0 && bytes == nullptr))
        {
            markOverflow();
            return false;
        }
        unsigned char* at = grow(2 + n);
        if (!at)
            return false;
        at[0] = static_cast<unsigned char>(n >> 8);
        at[1] = static_cast<unsigned char>(n);
        if (n > 0)
            std::memcpy(at + 2, bytes, n);
        return true;
    }
    bool write(const std::string& text) { return write(text.data(), text.size()); }

    // Signed fields travel in two's complement at the same widths.
    bool readU8(uint8_t& out) { return readBig(out); }
    bool readU8(int8_t& out) { return readBig(out); }
    bool readU16(uint16_t& out) { return readBig(out); }
    bool readU16(int16_t& out) { return readBig(out); }
    bool readU32(uint32_t& out) { return readBig(out); }
    bool readU32(int32_t& out) { return readBig(out); }
    bool readU64(uint64_t& out) { return readBig(out); }
    bool readU64(int64_t& out) { return readBig(out); }
    // A raw run of n bytes, with no count before it.
    bool read(void* dst, size_t n);
    // False on a zero count (the count stays consumed) or a count beyond the bytes left.
    bool readString(std::string& text)
    {
        uint16_t count;
        if (!readU16(count) || count == 0 || getRemaining() < count)
            return false;
        const char* at = reinterpret_cast<const char*>(m_vBytes.data() + m_nReadPos);
        m_nReadPos += count;
        // clear() and append() copy without assign's handling of overlapping sources.
        text.clear();
        text.append(at, count);
        return true;
    }
    // The same rules; a zero-terminated copy, or null.
    std::unique_ptr<char[]> readString();

    // Unchecked moves of the read position; a read past the end then fails.
    ZRN_MsgBuffer& skipByte(uint32_t n);
    ZRN_MsgBuffer& skipU8();
    ZRN_MsgBuffer& skipU16();
    ZRN_MsgBuffer& skipU32();
    ZRN_MsgBuffer& skipU64();
    ZRN_MsgBuffer& backSkipByte(uint32_t n);

    // The u16 at offset 3, read once and cached; the read position does not move.
    uint16_t getProtocolNumber();
    // Bytes 1 and 2 of a raw buffer in memory order, without conversion.
    static uint16_t readProtocolNumber(const unsigned char* bytes, uint16_t& out);

    // Fills the buffer with the received form of a whole frame of n bytes (5..65535).
    bool setReceivedFrame(const unsigned char* frame, size_t n);
    // True when the bytes form one whole frame ready to send: 5..65535 bytes, the length
    // field equal to the size, and no refused write.
    bool isSendable() const;

    const std::vector<unsigned char>& getBytes() const
    {
        // Drops the spare room writers keep (never reallocates); a later write grows it again.
        m_vBytes.resize(m_nSize);
        m_nRoom = std::min(m_nRoom, m_nSize);
        return m_vBytes;
    }
    size_t getSize() const { return m_nSize; }
    size_t getRemaining() const { return m_nReadPos >= m_nSize ? 0 : m_nSize - m_nReadPos; }
    uint32_t getReadPosition() const { return m_nReadPos; }
    void setReadPosition(uint32_t position) { m_nReadPos = position; }
    bool hasOverflowed() const { return m_bOverflow; }

    // Compares the bytes only.
    bool operator==(const ZRN_MsgBuffer& other) const;
    bool operator!=(const ZRN_MsgBuffer& other) const { return !(*this == other); }

private:
    // The fixed-width fields are inline: messages are read and written a field at a time.
    // Appends n bytes and answers where they start, or null (the buffer then overflowed) when
    // the frame would pass kMaxFrameSize. The vector is kept longer than the message and
    // m_nRoom is how much of it a writer may fill, 0 once overflowed, so a field costs one
    // comparison and a copy.
    unsigned char* grow(size_t n)
    {
        const size_t at = m_nSize;
        if (at + n > m_nRoom)
            return growSlow(n);
        m_nSize = at + n;
        return m_vBytes.data() + at;
    }
    unsigned char* growSlow(size_t n);
    void markOverflow()
    {
        m_bOverflow = true;
        m_nRoom = 0;
    }
    bool readRaw(void* dst, size_t n)
    {
        if (getRemaining() < n)
            return false;
        if (n > 0)
            std::memcpy(dst, m_vBytes.data() + m_nReadPos, n);
        m_nReadPos += static_cast<uint32_t>(n);
        return true;
    }
    // Host order to big-endian wire order and back (the same conversion both ways).
    static constexpr bool kLittleEndianHost = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
    static uint8_t toWire(uint8_t value) { return value; }
    static uint16_t toWire(uint16_t value) { return kLittleEndianHost ? __builtin_bswap16(value) : value; }
    static uint32_t toWire(uint32_t value) { return kLittleEndianHost ? __builtin_bswap32(value) : value; }
    static uint64_t toWire(uint64_t value) { return kLittleEndianHost ? __builtin_bswap64(value) : value; }
    template <class T> bool writeBig(T value)
    {
        const auto wire = toWire(static_cast<std::make_unsigned_t<T>>(value));
        unsigned char* at = grow(sizeof wire);
        if (!at)
            return false;
        std::memcpy(at, &wire, sizeof wire);
        return true;
    }
    template <class T> bool readBig(T& out)
    {
        std::make_unsigned_t<T> wire;
        if (!readRaw(&wire, sizeof wire))
            return false;
        out = static_cast<T>(toWire(wire));
        return true;
    }

    uint32_t m_nProtocolNumber;
    // The message is the first m_nSize bytes.
    mutable std::vector<unsigned char> m_vBytes;
    size_t m_nSize = 0;
    // How far writers may fill m_vBytes: its size up to kMaxFrameSize; 0 once overflowed.
    mutable size_t m_nRoom = 0;
    uint32_t m_nReadPos;
    bool m_bOverflow;
};

#endif
