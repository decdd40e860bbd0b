/*
 * Writes a request's five header bytes on construction and passes the finished frame to the client
 * in send; the destructor gives up this object's reference, sent or not.
 */
#include "framework/net/ZRN_OutgoingRequest.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_SocketRequest.h"

ZRN_OutgoingRequest::ZRN_OutgoingRequest(uint16_t number, uint16_t reply)
    : m_pRequest(new ZRN_SocketRequest())
{
    ZRN_MsgBuffer& frame = buffer();
    frame.writeBegin();
    frame.writeU8(0);
    frame.writeU16(number);
    m_pRequest->setResponseProtocol(reply);
}

ZRN_OutgoingRequest::~ZRN_OutgoingRequest()
{
    m_pRequest->release();
}

ZRN_MsgBuffer& ZRN_OutgoingRequest::buffer()
{
    return *m_pRequest->getMsgBuffer();
}

bool ZRN_OutgoingRequest::send(bool force)
{
    // The result can be ignored, because Send itself refuses an incomplete frame.
    buffer().writeEnd();
    return ZRN_ClientSocket::getInstance()->Send(m_pRequest, force);
}
