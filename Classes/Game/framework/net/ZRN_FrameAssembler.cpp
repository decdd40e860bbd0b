/*
 * Bytes from append gather behind a start offset, and nextFrame reads the big-endian length found
 * there and copies that many bytes out. The caller appends a piece, then calls nextFrame until it
 * returns false.
 */
#include "framework/net/ZRN_FrameAssembler.h"

#include "framework/net/ZRN_MsgBuffer.h"

ZRN_FrameAssembler::ZRN_FrameAssembler()
    : m_nStart(0)
    , m_bBroken(false)
{
}

void ZRN_FrameAssembler::append(const unsigned char* bytes, size_t n)
{
    if (m_bBroken || n == 0)
        return;
    // Drop what was consumed before growing, so the buffer holds at most one partial frame
    // plus the latest piece.
    if (m_nStart > 0)
    {
        m_vBytes.erase(m_vBytes.begin(), m_vBytes.begin() + static_cast<std::ptrdiff_t>(m_nStart));
        m_nStart = 0;
    }
    m_vBytes.insert(m_vBytes.end(), bytes, bytes + n);
}

bool ZRN_FrameAssembler::nextFrame(std::vector<unsigned char>& frame)
{
    if (m_bBroken || getPending() < 2)
        return false;
    // The length counts its own two bytes: 0x01 0x2C gives 300, so 300 bytes must be pending,
    // these two included.
    const size_t length = (static_cast<size_t>(m_vBytes[m_nStart]) << 8) | m_vBytes[m_nStart + 1];
    if (length < ZRN_MsgBuffer::kHeaderSize)
    {
        m_bBroken = true;
        m_vBytes.clear();
        m_nStart = 0;
        return false;
    }
    if (getPending() < length)
        return false;
    const auto first = m_vBytes.begin() + static_cast<std::ptrdiff_t>(m_nStart);
    frame.assign(first, first + static_cast<std::ptrdiff_t>(length));
    m_nStart += length;
    // Emptying the buffer here spares the next append its erase.
    if (m_nStart == m_vBytes.size())
    {
        m_vBytes.clear();
        m_nStart = 0;
    }
    return true;
}
