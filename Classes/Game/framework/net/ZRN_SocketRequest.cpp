/*
 * Starts a request with no receiver; setTarget later stores owner and function together.
 */
#include "framework/net/ZRN_SocketRequest.h"

ZRN_SocketRequest::ZRN_SocketRequest()
    : m_nResponseProtocol(0)
    , m_pOwner(nullptr)
    , m_pFunc(nullptr)
{
}

void ZRN_SocketRequest::setTarget(ZRN_MsgDeliver* owner, SEL_SocketResponse func)
{
    m_pOwner = owner;
    m_pFunc = func;
}
