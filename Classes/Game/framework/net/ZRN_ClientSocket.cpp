/*
 * Owns the game's message connection and hands replies to their receivers from the engine's
 * scheduler. Send queues a frame on the running attempt or starts a new ZRN_SocketConnection,
 * which is given the shared reply queue. The queue's wake handler resumes the dispatch step, which
 * delivers at most one reply per run and pauses again once the queue is empty. The client also
 * creates and releases the heartbeat, whose callbacks are registered in the same queue. The server
 * address lives apart from the client under its own lock, so it survives the client's destruction.
 */
#include "framework/net/ZRN_ClientSocket.h"

#include "base/Log.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ConnectingState.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/net/ZRN_SocketConnection.h"
#include "framework/net/ZRN_SocketReplyQueue.h"
#include "framework/net/ZRN_SocketRequest.h"
#include "framework/net/ZRN_SocketResponse.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

#include <mutex>

namespace
{
// The server address outlives every client and may be read by a late send thread during
// process exit, so it is never destroyed.
struct ServerAddress
{
    std::mutex lock;
    std::string host;
    int port = 0;
};

ServerAddress& serverAddress()
{
    static ServerAddress* address = new ServerAddress;
    return *address;
}

ZRN_ConnectingState* s_pConnectingState = nullptr;

constexpr uint16_t kDisconnectionNumber = 10098;
}

ZRN_ClientSocket* ZRN_ClientSocket::s_pInstance = nullptr;

ZRN_ClientSocket* ZRN_ClientSocket::getInstance()
{
    if (s_pInstance == nullptr)
        s_pInstance = new ZRN_ClientSocket();
    return s_pInstance;
}

ZRN_ClientSocket* ZRN_ClientSocket::peekInstance()
{
    return s_pInstance;
}

void ZRN_ClientSocket::destroyInstance()
{
    ZRN_ClientSocket* client = s_pInstance;
    if (client == nullptr)
        return;
    // Cleared before closing, so code that runs during close() already finds isAlive() false, and
    // onAttemptEnded ignores the attempt being ended.
    s_pInstance = nullptr;
    client->close();
    client->release();
}

bool ZRN_ClientSocket::isAlive()
{
    return s_pInstance != nullptr;
}

void ZRN_ClientSocket::setServerIP(const std::string& host)
{
    ServerAddress& address = serverAddress();
    std::lock_guard<std::mutex> lock(address.lock);
    address.host = host;
}

void ZRN_ClientSocket::setServerPort(int port)
{
    ServerAddress& address = serverAddress();
    std::lock_guard<std::mutex> lock(address.lock);
    address.port = port;
}

std::string ZRN_ClientSocket::getServerIP()
{
    ServerAddress& address = serverAddress();
    std::lock_guard<std::mutex> lock(address.lock);
    return address.host;
}

int ZRN_ClientSocket::getServerPort()
{
    ServerAddress& address = serverAddress();
    std::lock_guard<std::mutex> lock(address.lock);
    return address.port;
}

// Host and port are copied under one lock, so neither can change between the two reads.
void ZRN_ClientSocket::copyServerAddress(std::string& host, int& port)
{
    ServerAddress& address = serverAddress();
    std::lock_guard<std::mutex> lock(address.lock);
    host = address.host;
    port = address.port;
}

void ZRN_ClientSocket::setConnectingState(ZRN_ConnectingState* state)
{
    s_pConnectingState = state;
}

ZRN_ConnectingState* ZRN_ClientSocket::getConnectingState()
{
    return s_pConnectingState;
}

ZRN_ClientSocket::ZRN_ClientSocket()
    : m_pHeartBit(nullptr)
    , m_bClosed(false)
{
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(ENGINE_SCHEDULE_SELECTOR(ZRN_ClientSocket::dispatchResponseCallbacks), this, 0.0f, false);
    // Nothing is queued yet, so the dispatch step sleeps until the wake handler resumes it.
    scheduler->pauseTarget(this);
    m_pReplies = std::make_shared<ZRN_SocketReplyQueue>(scheduler);
    m_pReplies->setWakeHandler([this] { resumeDispatcher(); });
    // Created after m_pReplies, because the heartbeat registers its callbacks there through this
    // client.
    m_pHeartBit = new SocketHeartBit(this);
}

ZRN_ClientSocket::~ZRN_ClientSocket()
{
    close();
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

// Does its work once, though destroyInstance and the destructor both call it. The heartbeat is
// released while m_pReplies is still open, because its destructor unregisters its callbacks there.
// Setting the flag first makes a Send or a wake during the teardown do nothing.
void ZRN_ClientSocket::close()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    if (m_pHeartBit != nullptr)
    {
        m_pHeartBit->release();
        m_pHeartBit = nullptr;
    }
    if (m_pConnection)
        m_pConnection->stop();
    m_pConnection.reset();
    m_pReplies->close();
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// A null request only makes sure that a connection is running. A forced send passes the connecting
// gate, which the heartbeat needs because it is what opens the connection while a reconnection is
// marked as under way. False means the client is closed, the request was refused or held back, or
// the connection did not take it.
bool ZRN_ClientSocket::Send(ZRN_SocketRequest* request, bool force)
{
    if (m_bClosed)
        return false;
    if (request != nullptr && !request->getMsgBuffer()->isSendable())
    {
        engine::log(engine::LogLevel::Error, "Send: refused a request that is not one whole frame of at most "
                                             "65535 bytes, number " +
                                                 std::to_string(request->getMsgBuffer()->getProtocolNumber()));
        return false;
    }
    if (!force && s_pConnectingState != nullptr && s_pConnectingState->getIsConnecting())
        return false;

    const bool running = m_pConnection && !m_pConnection->hasRetired();
    if (request == nullptr && running)
        return true;
    // The request cannot be null here, as the check above has returned for null on a running
    // connection. A failed enqueue falls through to a new attempt.
    if (running && m_pConnection->enqueue(request->getMsgBuffer()->getBytes()))
        return true;

    // No attempt runs (or it retired just now): start the next one.
    m_pConnection = std::make_shared<ZRN_SocketConnection>(m_pReplies);
    if (!m_pConnection->start())
        return false;
    return request == nullptr || m_pConnection->enqueue(request->getMsgBuffer()->getBytes());
}

void ZRN_ClientSocket::registerResponseObject(uint16_t number, SEL_SocketResponse func, ZRN_MsgDeliver* owner)
{
    if (owner != nullptr && func != nullptr)
        m_pReplies->addCallback(number, func, owner);
}

void ZRN_ClientSocket::unregisterResponseObject(uint16_t number, ZRN_MsgDeliver* owner)
{
    m_pReplies->removeCallback(number, owner);
}

void ZRN_ClientSocket::clearResponseObjects()
{
    m_pReplies->clearCallbacks();
}

void ZRN_ClientSocket::resumeDispatcher()
{
    if (!m_bClosed)
        engine::Director::getInstance()->getScheduler()->resumeTarget(this);
}

size_t ZRN_ClientSocket::countResponseObjects(uint16_t number) const
{
    return m_pReplies->callbackCount(number);
}

bool ZRN_ClientSocket::hasQueuedReply(uint16_t number) const
{
    return m_pReplies->holdsReply(number);
}

void ZRN_ClientSocket::dispatchResponseCallbacks(float)
{
    // A handler may destroy the client (a logout): keep this object alive until the step ends.
    retain();
    ZRN_SocketReplyQueue::Pending pending;
    // The entry leaves the queue whatever follows; if setFrame rejects its frame, no handler is
    // called for it.
    if (m_pReplies->popReply(pending) && pending.owner != nullptr && pending.func != nullptr)
    {
        // Handlers take a response that is built around a request, so one is made here just to
        // hold the number and the receiver.
        ZRN_SocketRequest* carrier = new ZRN_SocketRequest();
        carrier->setResponseProtocol(pending.number);
        carrier->setTarget(pending.owner, pending.func);
        ZRN_SocketResponse* reply = new ZRN_SocketResponse(carrier);
        carrier->release();
        if (reply->setFrame(pending.frame->data(), pending.frame->size(), pending.receivedAt))
            (pending.owner->*pending.func)(nullptr, reply);
        reply->release();
    }
    // The flag is read after the handler because the handler may have closed the client, which has
    // already unscheduled this step.
    if (!m_bClosed && m_pReplies->isEmpty())
        engine::Director::getInstance()->getScheduler()->pauseTarget(this);
    // This may destroy the object, so no member may be used after it.
    release();
}

uint32_t ZRN_ClientSocket::getServerTime() const
{
    return m_pHeartBit != nullptr ? m_pHeartBit->getServerTime() : 0;
}

void ZRN_ClientSocket::SendDisconnection()
{
    ZRN_OutgoingRequest(kDisconnectionNumber, kDisconnectionNumber).send(false);
}

bool ZRN_ClientSocket::isConnected() const
{
    return m_pConnection && m_pConnection->isConnected();
}

bool ZRN_ClientSocket::isConnectionLost() const
{
    return m_pReplies->isConnectionLost();
}

void ZRN_ClientSocket::clearConnectionLost()
{
    m_pReplies->clearConnectionLost();
}

void ZRN_ClientSocket::stopConnection()
{
    if (m_pConnection)
        m_pConnection->stop();
}

void ZRN_ClientSocket::onAttemptEnded(const ZRN_SocketConnection* attempt)
{
    // An attempt that Send has already replaced must not clear the flag, which by then may stand
    // for the newer attempt.
    if (attempt == nullptr || s_pInstance == nullptr || s_pInstance->m_pConnection.get() != attempt)
        return;
    if (s_pConnectingState != nullptr)
        s_pConnectingState->setIsConnecting(false);
}
