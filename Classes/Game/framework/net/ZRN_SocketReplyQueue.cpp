/*
 * Routes received frames from the socket threads to receivers on the main thread. A socket thread
 * passes a frame to deliverFrame, which queues one reply per matching callback under the reply
 * lock and posts a single wake. The wake handler then runs on the main thread, where popReply
 * hands the replies out in arrival order. Once close has run, new callbacks and frames are refused
 * and tasks already posted do nothing.
 */
#include "framework/net/ZRN_SocketReplyQueue.h"

#include <algorithm>

#include "framework/net/ZRN_MsgBuffer.h"
#include "scene/Scheduler.h"

ZRN_SocketReplyQueue::ZRN_SocketReplyQueue(engine::Scheduler* scheduler)
    : m_bClosed(false)
    , m_pScheduler(scheduler)
    , m_bConnectionLost(false)
{
}

ZRN_SocketReplyQueue::~ZRN_SocketReplyQueue() = default;

void ZRN_SocketReplyQueue::setWakeHandler(std::function<void()> wake)
{
    m_wake = std::move(wake);
}

bool ZRN_SocketReplyQueue::addCallback(uint16_t number, SEL_SocketResponse func, ZRN_MsgDeliver* owner)
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    if (m_bClosed)
        return false;
    for (SocketCallback* callback : m_vCallbacks)
        if (callback->getProto() == number && callback->getOwner() == owner)
            return false;
    SocketCallback* callback = new SocketCallback(number, owner, func);
    m_vCallbacks.pushBack(callback);
    // The list holds its own reference, so dropping the creating one leaves the list as sole
    // owner.
    callback->release();
    return true;
}

size_t ZRN_SocketReplyQueue::callbackCount(uint16_t number) const
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    size_t count = 0;
    for (SocketCallback* callback : m_vCallbacks)
        count += callback->getProto() == number ? 1 : 0;
    return count;
}

// Queued replies go first, under the same lock as the callback, so popReply cannot later hand out
// an owner that has unregistered. Since addCallback refuses duplicates, the first match is the
// only one.
bool ZRN_SocketReplyQueue::removeCallback(uint16_t number, ZRN_MsgDeliver* owner)
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    for (std::size_t i = 0; i < m_vCallbacks.size(); ++i)
    {
        SocketCallback* callback = m_vCallbacks.at(i);
        if (callback->getProto() != number || callback->getOwner() != owner)
            continue;
        for (auto reply = m_vReplies.begin(); reply != m_vReplies.end();)
        {
            if (reply->owner == owner && reply->number == number)
                reply = m_vReplies.erase(reply);
            else
                ++reply;
        }
        m_vCallbacks.erase(i);
        return true;
    }
    return false;
}

void ZRN_SocketReplyQueue::clearCallbacks()
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    m_vCallbacks.clear();
}

// Leaves out untouched when nothing is queued.
bool ZRN_SocketReplyQueue::popReply(Pending& out)
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    if (m_vReplies.empty())
        return false;
    out = std::move(m_vReplies.front());
    m_vReplies.pop_front();
    return true;
}

bool ZRN_SocketReplyQueue::isEmpty() const
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    return m_vReplies.empty();
}

bool ZRN_SocketReplyQueue::holdsReply(uint16_t number) const
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    return std::any_of(m_vReplies.begin(), m_vReplies.end(),
                       [number](const Pending& pending) { return pending.number == number; });
}

void ZRN_SocketReplyQueue::close()
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    m_bClosed = true;
    m_vReplies.clear();
    m_vCallbacks.clear();
    m_wake = nullptr;
}

bool ZRN_SocketReplyQueue::deliverFrame(const std::vector<unsigned char>& frame, const std::atomic<bool>& stop)
{
    if (frame.size() < ZRN_MsgBuffer::kHeaderSize)
        return false;
    // The number is stored high byte first: bytes 0x01 and 0x2C give 300.
    const uint16_t number = static_cast<uint16_t>((frame[ZRN_MsgBuffer::kNumberOffset] << 8) |
                                                  frame[ZRN_MsgBuffer::kNumberOffset + 1]);
    std::shared_ptr<const std::vector<unsigned char>> shared;
    const std::time_t now = std::time(nullptr);

    std::lock_guard<std::mutex> lock(m_replyLock);
    if (m_bClosed || stop)
        return false;
    bool queued = false;
    for (SocketCallback* callback : m_vCallbacks)
    {
        if (callback->getProto() != number)
            continue;
        // Copied at the first match only: a frame nobody awaits costs no copy, and three receivers
        // share one.
        if (!shared)
            shared = std::make_shared<const std::vector<unsigned char>>(frame);
        m_vReplies.push_back(Pending{number, callback->getOwner(), callback->getFunc(), shared, now});
        queued = true;
    }
    // One wake per frame, however many replies it queued. Capturing plain this is enough because
    // postLocked's task holds a shared reference to the queue.
    if (queued)
        postLocked([this] {
            if (m_wake)
                m_wake();
        });
    return queued;
}

void ZRN_SocketReplyQueue::postToMainThread(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(m_replyLock);
    if (!m_bClosed)
        postLocked(std::move(task));
}

// The caller must already hold m_replyLock; the mutex is not recursive, so locking again here
// would deadlock.
void ZRN_SocketReplyQueue::postLocked(std::function<void()> task)
{
    // Holding the reply lock while the queue is open means the client, and with it the
    // director's scheduler, is still alive. The task itself runs on the main thread and is
    // skipped when the client has closed the queue in the meantime.
    m_pScheduler->runOnMainThread([self = shared_from_this(), task = std::move(task)] {
        // Read without the lock because close also runs on the main thread, so the flag cannot
        // change during this test.
        if (!self->m_bClosed)
            task();
    });
}
