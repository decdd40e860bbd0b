#ifndef ZRN_FRAMEWORK_ZRN_SOCKETREQUEST_H
#define ZRN_FRAMEWORK_ZRN_SOCKETREQUEST_H

#include "base/Ref.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"

#include <cstdint>

// One outgoing request: its frame and the number of the reply it awaits. A sender builds
// it, fills the buffer, sets the awaited number, hands it to ZRN_ClientSocket::Send and
// releases its own reference. The dispatcher also uses requests as carriers of replies:
// then the number is the frame's and the owner and function name the receiver.
class ZRN_SocketRequest : public engine::Ref
{
public:
    ZRN_SocketRequest();

    ZRN_MsgBuffer* getMsgBuffer() { return &m_Buffer; }
    const ZRN_MsgBuffer* getMsgBuffer() const { return &m_Buffer; }

    // Informational; the client never reads it.
    uint16_t getResponseProtocol() const { return m_nResponseProtocol; }
    void setResponseProtocol(uint16_t number) { m_nResponseProtocol = number; }

    ZRN_MsgDeliver* getOwner() const { return m_pOwner; }
    SEL_SocketResponse getFunc() const { return m_pFunc; }
    void setTarget(ZRN_MsgDeliver* owner, SEL_SocketResponse func);

private:
    ZRN_MsgBuffer m_Buffer;
    uint16_t m_nResponseProtocol;
    ZRN_MsgDeliver* m_pOwner;
    SEL_SocketResponse m_pFunc;
};

#endif
