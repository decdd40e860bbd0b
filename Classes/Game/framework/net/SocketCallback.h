/*
 * Ties a message number to an object and the member function to call on it, so that a reply can be
 * routed by its number.
 */
#ifndef ZRN_FRAMEWORK_SOCKETCALLBACK_H
#define ZRN_FRAMEWORK_SOCKETCALLBACK_H

#include "base/Ref.h"
#include "framework/net/ZRN_MsgDeliver.h"

#include <cstdint>

// One registration of the message client: a message number and the receiver it goes to.
class SocketCallback : public engine::Ref
{
public:
    SocketCallback(uint16_t number, ZRN_MsgDeliver* owner, SEL_SocketResponse func);

    virtual uint16_t getProto() const { return m_nProto; }
    virtual void setProto(uint16_t number) { m_nProto = number; }
    virtual ZRN_MsgDeliver* getOwner() const { return m_pOwner; }
    virtual void setOwner(ZRN_MsgDeliver* owner) { m_pOwner = owner; }
    virtual SEL_SocketResponse getFunc() const { return m_pFunc; }
    virtual void setFunc(SEL_SocketResponse func) { m_pFunc = func; }

private:
    uint16_t m_nProto;
    // A plain pointer that does not keep the receiver alive, so the registration has to be removed
    // before the receiver is destroyed.
    ZRN_MsgDeliver* m_pOwner;
    SEL_SocketResponse m_pFunc;
};

#endif
