/*
 * Keeps one receiver's copy of a frame and holds its carrier request until destruction.
 */
#include "framework/net/ZRN_SocketResponse.h"

#include "framework/net/ZRN_SocketRequest.h"

ZRN_SocketResponse::ZRN_SocketResponse(ZRN_SocketRequest* request)
    : m_pRequest(request)
    , m_bSucceeded(false)
    , m_nReceiveTime(0)
{
    // Null is accepted; the destructor makes the same test, keeping retain and release paired.
    if (m_pRequest)
        m_pRequest->retain();
}

ZRN_SocketResponse::~ZRN_SocketResponse()
{
    if (m_pRequest)
        m_pRequest->release();
}

bool ZRN_SocketResponse::setFrame(const unsigned char* frame, size_t n, std::time_t receivedAt)
{
    m_bSucceeded = m_Buffer.setReceivedFrame(frame, n);
    m_nReceiveTime = receivedAt;
    return m_bSucceeded;
}
