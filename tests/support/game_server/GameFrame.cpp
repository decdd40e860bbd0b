/*
 * Turns frames into wire bytes and back. The reader keeps bytes that do not yet make a frame, so
 * append may deliver one in pieces, and next is called until it returns false.
 */
#include "GameFrame.h"

namespace zrntest
{
Bytes GameFrame::encode() const
{
    // The length counts its own two bytes: a body of 3 gives 8, sent as 00 08.
    const size_t length = 5 + body.size();
    if (length > 65535)
        return {};
    Bytes out;
    out.reserve(length);
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(flag);
    out.push_back(static_cast<uint8_t>(number >> 8));
    out.push_back(static_cast<uint8_t>(number));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void GameFrameReader::append(const uint8_t* bytes, size_t n)
{
    if (!m_broken)
        m_bytes.insert(m_bytes.end(), bytes, bytes + n);
}

bool GameFrameReader::next(GameFrame& frame)
{
    if (m_broken || m_bytes.size() < 2)
        return false;
    const size_t length = (static_cast<size_t>(m_bytes[0]) << 8) | m_bytes[1];
    // Such a length cannot cover its own header, so no later frame boundary can be found; the
    // stream stays broken.
    if (length < 5)
    {
        m_broken = true;
        return false;
    }
    if (m_bytes.size() < length)
        return false;
    frame.flag = m_bytes[2];
    frame.number = static_cast<uint16_t>((m_bytes[3] << 8) | m_bytes[4]);
    frame.body.assign(m_bytes.begin() + 5, m_bytes.begin() + static_cast<std::ptrdiff_t>(length));
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(length));
    return true;
}
}
