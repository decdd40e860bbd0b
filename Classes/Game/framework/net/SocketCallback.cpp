/*
 * Stores the three parts of a registration exactly as given.
 */
#include "framework/net/SocketCallback.h"

SocketCallback::SocketCallback(uint16_t number, ZRN_MsgDeliver* owner, SEL_SocketResponse func)
    : m_nProto(number)
    , m_pOwner(owner)
    , m_pFunc(func)
{
}
