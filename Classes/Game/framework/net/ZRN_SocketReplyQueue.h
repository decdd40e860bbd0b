#ifndef ZRN_FRAMEWORK_ZRN_SOCKETREPLYQUEUE_H
#define ZRN_FRAMEWORK_ZRN_SOCKETREPLYQUEUE_H

#include "base/RefVector.h"
#include "framework/net/SocketCallback.h"
#include "framework/net/ZRN_MsgDeliver.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine
{
class Scheduler;
}

// The reply side of one message client, shared with the socket threads of every connection
// attempt it makes: the callback list, the reply queue and the reply lock that guards both,
// and the connection-lost flag. Closing it (when the client goes) empties both lists under the
// lock, after which a late socket thread can neither queue a reply nor post to the main thread.
class ZRN_SocketReplyQueue : public std::enable_shared_from_this<ZRN_SocketReplyQueue>
{
public:
    // A frame waiting for one receiver. The receiver's own copy is made when it is delivered.
    struct Pending
    {
        uint16_t number = 0;
        ZRN_MsgDeliver* owner = nullptr;
        SEL_SocketResponse func = nullptr;
        std::shared_ptr<const std::vector<unsigned char>> frame;
        std::time_t receivedAt = 0;
    };

    explicit ZRN_SocketReplyQueue(engine::Scheduler* scheduler);
    ~ZRN_SocketReplyQueue();
    ZRN_SocketReplyQueue(const ZRN_SocketReplyQueue&) = delete;
    ZRN_SocketReplyQueue& operator=(const ZRN_SocketReplyQueue&) = delete;

    // Main thread.
    // Run on the main thread after a socket thread queued replies.
    void setWakeHandler(std::function<void()> wake);
    // False when a callback with this number and owner exists already.
    bool addCallback(uint16_t number, SEL_SocketResponse func, ZRN_MsgDeliver* owner);
    // Receivers registered for the number.
    size_t callbackCount(uint16_t number) const;
    // Removes the callback and every reply queued for it; false when there was none.
    bool removeCallback(uint16_t number, ZRN_MsgDeliver* owner);
    void clearCallbacks();
    bool popReply(Pending& out);
    bool isEmpty() const;
    // True while a reply of this number waits for any receiver.
    bool holdsReply(uint16_t number) const;
    void close();

    // Socket threads.
    // Queues one reply per callback of the frame's number, in registration order, unless
    // stop is set or the queue is closed; true when any was queued.
    bool deliverFrame(const std::vector<unsigned char>& frame, const std::atomic<bool>& stop);
    // Runs task on the main thread, unless the queue is closed by then.
    void postToMainThread(std::function<void()> task);

    void setConnectionLost() { m_bConnectionLost = true; }
    bool isConnectionLost() const { return m_bConnectionLost; }
    void clearConnectionLost() { m_bConnectionLost = false; }

private:
    void postLocked(std::function<void()> task);

    mutable std::mutex m_replyLock;
    engine::RefVector<SocketCallback> m_vCallbacks;
    std::deque<Pending> m_vReplies;
    bool m_bClosed;
    std::function<void()> m_wake;
    engine::Scheduler* m_pScheduler;
    std::atomic<bool> m_bConnectionLost;
};

#endif
