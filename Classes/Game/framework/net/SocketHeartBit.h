#ifndef ZRN_FRAMEWORK_SOCKETHEARTBIT_H
#define ZRN_FRAMEWORK_SOCKETHEARTBIT_H

#include "base/Ref.h"
#include "framework/net/ZRN_MsgDeliver.h"

#include <cstdint>

class ZRN_ClientSocket;

// The message client's heartbeat: a heartbeat every ten seconds while connected, the server
// clock advanced locally between heartbeats, one reconnection attempt at a time while a
// logged-in player is disconnected, and the server's forced logout. Owned by its client and
// destroyed with it; ticks every engine frame. Main thread only.
class SocketHeartBit : public engine::Ref, public ZRN_MsgDeliver
{
public:
    static constexpr uint16_t kHeartRequest = 10013;
    static constexpr uint16_t kHeartReply = 10014;
    static constexpr uint16_t kForcedLogout = 10007;
    // After this many failed attempts the player is asked before the next.
    static constexpr int kAttemptsBeforeAsking = 600;
    // The count the box's button leaves: another 120 attempts before it asks again.
    static constexpr int kCountAfterAsking = 480;

    explicit SocketHeartBit(ZRN_ClientSocket* client);
    ~SocketHeartBit() override;

    virtual int getReconnectCount() const { return m_nReconnectCount; }
    virtual void setReconnectCount(int count) { m_nReconnectCount = count; }
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // Unregisters through the owning client, which may no longer be the current one.
    void removeAllProtocol() override;

    // 10013, empty body, sent forced; the replies 10014 and 10007 are registered anew, so a
    // heartbeat reply still queued is dropped.
    void send_account_heart();
    void Tick(float dt);
    // The network-lost box's button: one more attempt, then 120 before the box comes back.
    void onReconnectClicked(engine::Ref* sender);

    // Seconds of the server's time; 0 until the first heartbeat reply.
    uint32_t getServerTime() const { return m_nServerTime; }
    bool isKicked() const { return m_bKicked; }

private:
    void registerReply(uint16_t number);
    void unregisterReply(uint16_t number);
    void recv_account_heart(ZRN_MsgBuffer* body);
    void recv_forced_logout(ZRN_MsgBuffer* body);

    ZRN_ClientSocket* m_pClient;
    uint32_t m_nServerTime;
    float m_fHeartBeatTime;
    int m_nReconnectCount;
    float m_fFraction;
    bool m_bKicked;
};

#endif
