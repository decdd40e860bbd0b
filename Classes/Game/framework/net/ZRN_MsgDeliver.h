#ifndef ZRN_FRAMEWORK_ZRN_MSGDELIVER_H
#define ZRN_FRAMEWORK_ZRN_MSGDELIVER_H

#include <vector>

namespace engine
{
class Node;
}
class ZRN_MsgBuffer;
class ZRN_SocketResponse;
class ZRN_MsgDeliver;

// The delivery entry of a receiver, always its onServerMsgRecv.
typedef void (ZRN_MsgDeliver::*SEL_SocketResponse)(engine::Node* sender, ZRN_SocketResponse* reply);

// Base of every object that receives server messages. A receiver registers the numbers it
// wants; every frame with such a number reaches onMsgDeliver on the main thread, one frame
// per engine frame, in the order receivers registered. Main thread only.
class ZRN_MsgDeliver
{
public:
    ZRN_MsgDeliver();
    ZRN_MsgDeliver(const ZRN_MsgDeliver&) = delete;
    ZRN_MsgDeliver& operator=(const ZRN_MsgDeliver&) = delete;
    virtual ~ZRN_MsgDeliver();

    // Sends this receiver's loading requests (the data centre's loading burst).
    virtual void onLoading() {}
    // Forgets the player's data.
    virtual void onDestroy() {}
    // Called by the dispatcher: positions the body and passes it to onMsgDeliver.
    virtual void onServerMsgRecv(engine::Node* sender, ZRN_SocketResponse* reply);
    // The body's read position stands at the first body byte.
    virtual void onMsgDeliver(int number, ZRN_MsgBuffer* body) = 0;
    virtual void removeAllProtocol();

    void msgRegister(int number);
    void msgUnRegister(int number);
    // Index of the number in this receiver's list, or -1.
    int queryProtocol(int number) const;
    bool protocolRegisted(int number) const;
    // The numbers registered, in registration order.
    const std::vector<int>& getProtocols() const { return m_vProtocols; }

protected:
    std::vector<int> m_vProtocols;
};

#endif
