#ifndef ZRN_FRAMEWORK_ZRN_CLIENTSOCKET_H
#define ZRN_FRAMEWORK_ZRN_CLIENTSOCKET_H

#include "base/Ref.h"
#include "framework/net/ZRN_MsgDeliver.h"

#include <cstdint>
#include <memory>
#include <string>

class ZRN_ConnectingState;
class ZRN_SocketConnection;
class ZRN_SocketReplyQueue;
class ZRN_SocketRequest;
class SocketHeartBit;

// The single connection to the game server. Requests go out on a send thread, frames come in
// on a receive thread, and every frame is handed, one per engine frame, to each receiver
// registered for its number, in registration order. The first Send starts a connection
// attempt; when an attempt ends (failure, loss, stop) the next Send starts another.
//
// Every method runs on the main thread; the socket threads live in ZRN_SocketConnection.
class ZRN_ClientSocket : public engine::Ref
{
public:
    static ZRN_ClientSocket* getInstance();
    // The client when one exists; never creates it.
    static ZRN_ClientSocket* peekInstance();
    // Stops both threads, drops every queued request and reply, and releases the client.
    static void destroyInstance();
    static bool isAlive();

    static void setServerIP(const std::string& host);
    static void setServerPort(int port);
    static std::string getServerIP();
    static int getServerPort();
    // Both under one lock, for the send thread.
    static void copyServerAddress(std::string& host, int& port);

    // The login module's reconnecting flag; none until the login module registers it.
    static void setConnectingState(ZRN_ConnectingState* state);
    static ZRN_ConnectingState* getConnectingState();

    // Queues a request for the send thread. Unforced requests are dropped while a
    // reconnection is in progress; a request whose buffer is not one whole frame of at most
    // 65,535 bytes is refused. True when queued (or, for a null request, when an attempt runs).
    bool Send(ZRN_SocketRequest* request, bool force);

    void registerResponseObject(uint16_t number, SEL_SocketResponse func, ZRN_MsgDeliver* owner);
    // Also drops every reply already queued for this number and owner.
    void unregisterResponseObject(uint16_t number, ZRN_MsgDeliver* owner);
    void clearResponseObjects();
    // Delivers one queued reply per frame; paused while the queue is empty.
    void dispatchResponseCallbacks(float dt);
    // Receivers registered for the number (one per owner).
    size_t countResponseObjects(uint16_t number) const;
    // True while a received frame of this number still waits to reach one of its receivers.
    bool hasQueuedReply(uint16_t number) const;

    // The heartbeat's server clock; 0 while the client has no heartbeat.
    uint32_t getServerTime() const;
    // The client's heartbeat, made with it and destroyed with it.
    SocketHeartBit* getHeartBit() const { return m_pHeartBit; }
    // The disconnect notice 10098, empty body, unforced.
    static void SendDisconnection();

    // Connection state for the heartbeat.
    bool isConnected() const;
    // Set when a connection was lost; stays set until cleared.
    bool isConnectionLost() const;
    void clearConnectionLost();
    // Ends the current attempt (forced logout); the next Send starts a new one.
    void stopConnection();
    // An attempt's send thread has ended: when it is still the current client's attempt, the
    // reconnection it carried is over.
    static void onAttemptEnded(const ZRN_SocketConnection* attempt);

private:
    ZRN_ClientSocket();
    ~ZRN_ClientSocket() override;
    void close();
    void resumeDispatcher();

    static ZRN_ClientSocket* s_pInstance;

    std::shared_ptr<ZRN_SocketReplyQueue> m_pReplies;
    std::shared_ptr<ZRN_SocketConnection> m_pConnection;
    SocketHeartBit* m_pHeartBit;
    bool m_bClosed;
};

#endif
