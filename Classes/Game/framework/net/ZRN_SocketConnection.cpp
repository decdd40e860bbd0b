/*
 * Runs one connection attempt on two detached threads. The send thread waits for a host, connects,
 * starts the receive thread, pauses briefly and then writes queued frames in order; the receive
 * thread cuts incoming bytes into frames for the reply queue. m_sendLock guards the frame queue
 * and the retired flag, and m_wake rouses the sender for a new frame, a stop or a lost connection.
 * An attempt serves once: when its sender has ended or could not start, it is retired and enqueue
 * returns false.
 */
#include "framework/net/ZRN_SocketConnection.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_FrameAssembler.h"
#include "framework/net/ZRN_SocketReplyQueue.h"

#include "base/Log.h"

#include <cerrno>
#include <cstring>
#include <chrono>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace
{
std::atomic<int> s_nLiveCount{0};
constexpr auto kHostPoll = std::chrono::seconds(1);
constexpr auto kSettleAfterConnect = std::chrono::seconds(1);
constexpr size_t kReceiveChunk = 64 * 1024;
}

ZRN_SocketConnection::ZRN_SocketConnection(std::shared_ptr<ZRN_SocketReplyQueue> replies)
    : m_pReplies(std::move(replies))
    , m_bRetired(false)
    , m_nSocket(-1)
    , m_bStop(false)
    , m_bConnected(false)
{
    ++s_nLiveCount;
}

ZRN_SocketConnection::~ZRN_SocketConnection()
{
    // Both threads hold a shared pointer to this object while they run, so neither can still be
    // using the descriptor when it is closed.
    if (m_nSocket >= 0)
        ::close(m_nSocket);
    --s_nLiveCount;
}

int ZRN_SocketConnection::liveCount()
{
    return s_nLiveCount;
}

bool ZRN_SocketConnection::start()
{
    try
    {
        // The shared pointer keeps the object alive for the detached thread. It also means start
        // needs an object already owned by a shared_ptr, so it cannot be called from the
        // constructor.
        std::thread(&ZRN_SocketConnection::runSender, shared_from_this()).detach();
        return true;
    }
    catch (const std::system_error&)
    {
        std::lock_guard<std::mutex> lock(m_sendLock);
        m_bRetired = true;
        return false;
    }
}

bool ZRN_SocketConnection::enqueue(std::vector<unsigned char> frame)
{
    {
        std::lock_guard<std::mutex> lock(m_sendLock);
        // endSender sets this flag and clears the queue under the same lock, so a frame is either
        // refused here or queued before the clearing; none can be stranded afterwards.
        if (m_bRetired)
            return false;
        m_vQueue.push_back(std::move(frame));
    }
    m_wake.notify_all();
    return true;
}

void ZRN_SocketConnection::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_sendLock);
        m_bStop = true;
        m_bConnected = false;
        // Wakes a receive thread blocked in recv and a send thread blocked in send. The
        // descriptor stays open (and so cannot be reused) until this object dies.
        if (m_nSocket >= 0)
            ::shutdown(m_nSocket, SHUT_RDWR);
    }
    m_wake.notify_all();
}

bool ZRN_SocketConnection::hasRetired() const
{
    std::lock_guard<std::mutex> lock(m_sendLock);
    return m_bRetired;
}

bool ZRN_SocketConnection::waitForHost(std::string& host, int& port)
{
    std::unique_lock<std::mutex> lock(m_sendLock);
    for (;;)
    {
        ZRN_ClientSocket::copyServerAddress(host, port);
        if (!host.empty())
            return !m_bStop;
        // The wait gives up the lock for up to a second, then the address is looked up again, so a
        // newly set host is noticed by polling. A stop ends the wait at once.
        if (m_wake.wait_for(lock, kHostPoll, [this] { return m_bStop.load(); }))
            return false;
    }
}

bool ZRN_SocketConnection::connectToServer()
{
    std::string host;
    int port = 0;
    if (!waitForHost(host, port))
        return false;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
        return false;
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);

    const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    {
        // Storing the descriptor and testing the flag under one lock leaves no gap: an earlier
        // stop is seen here, and a later one finds the socket to shut down.
        std::lock_guard<std::mutex> lock(m_sendLock);
        m_nSocket = fd;
        if (m_bStop)
            return false;
    }
    // Without the time-out a blocked read would never see the stop flag.
    timeval timeout{1, 0};
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0)
        return false;
    return ::connect(fd, found->ai_addr, found->ai_addrlen) == 0;
}

void ZRN_SocketConnection::runSender()
{
    if (connectToServer() && markConnected())
    {
        bool receiving = true;
        try
        {
            std::thread(&ZRN_SocketConnection::runReceiver, shared_from_this()).detach();
        }
        catch (const std::system_error&)
        {
            // With no receiver, the cleared flag makes the loop below break on its first pass, and
            // the attempt ends through endSender.
            m_bConnected = false;
            receiving = false;
        }
        std::unique_lock<std::mutex> lock(m_sendLock);
        // Frames queued during this pause of up to one second wait their turn; a stop or a lost
        // connection cuts it short.
        if (receiving)
            m_wake.wait_for(lock, kSettleAfterConnect, [this] { return m_bStop || !m_bConnected; });
        for (;;)
        {
            m_wake.wait(lock, [this] { return m_bStop || !m_bConnected || !m_vQueue.empty(); });
            if (m_bStop || !m_bConnected)
                break;
            std::vector<unsigned char> frame = std::move(m_vQueue.front());
            m_vQueue.pop_front();
            // A send can block. Holding the lock through it would stall enqueue on the main thread
            // and keep stop from reaching the shutdown that wakes this thread.
            lock.unlock();
            writeFrame(frame);
            lock.lock();
        }
    }
    endSender();
}

bool ZRN_SocketConnection::markConnected()
{
    std::lock_guard<std::mutex> lock(m_sendLock);
    // A stop may have come during the connect; setting m_bConnected regardless would undo the
    // false that stop stored.
    if (m_bStop)
        return false;
    m_bConnected = true;
    return true;
}

bool ZRN_SocketConnection::writeFrame(const std::vector<unsigned char>& frame)
{
    const unsigned char* next = frame.data();
    size_t left = frame.size();
    while (left > 0)
    {
        const ssize_t sent = ::send(m_nSocket, next, left, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        // A failed write abandons this frame only; the receive side judges the connection.
        if (sent <= 0)
            return false;
        // A send may take only part: if 600 of 1,000 bytes go out, the next pass sends the
        // remaining 400.
        next += sent;
        left -= static_cast<size_t>(sent);
    }
    return true;
}

// Runs on every normal way out of runSender, a failed connect included. Frames still queued are
// dropped, not handed to a later attempt. The posted call holds a weak pointer, so it does not
// keep this object alive and passes null once the object is gone.
void ZRN_SocketConnection::endSender()
{
    {
        std::lock_guard<std::mutex> lock(m_sendLock);
        m_bRetired = true;
        m_bConnected = false;
        m_vQueue.clear();
        if (m_nSocket >= 0)
            ::shutdown(m_nSocket, SHUT_RDWR);
    }
    // The next unforced request may start the next attempt. An attempt the client has
    // already replaced must not end the reconnection its successor runs.
    m_pReplies->postToMainThread(
        [attempt = weak_from_this()] { ZRN_ClientSocket::onAttemptEnded(attempt.lock().get()); });
}

void ZRN_SocketConnection::runReceiver()
{
    std::vector<unsigned char> chunk(kReceiveChunk);
    std::vector<unsigned char> frame;
    ZRN_FrameAssembler assembler;
    while (!m_bStop && m_bConnected)
    {
        const ssize_t n = ::recv(m_nSocket, chunk.data(), chunk.size(), 0);
        // Saved at once, since later library calls may change errno.
        const int error = errno;
        std::string why;
        if (n > 0)
        {
            assembler.append(chunk.data(), static_cast<size_t>(n));
            // One receive can complete several frames or none, so the assembler is drained before
            // the next one.
            while (assembler.nextFrame(frame))
                m_pReplies->deliverFrame(frame, m_bStop);
            if (!assembler.isBroken())
                continue;
            why = "a frame length no frame can have";
        }
        else if (n < 0 && error == EINTR)
        {
            continue;
        }
        else if (n < 0 && (error == EAGAIN || error == EWOULDBLOCK))
        {
            // The one-second time-out: look at the flags again. A frame begun but still
            // incomplete after it will never be finished by a server that works.
            if (assembler.getPending() == 0)
                continue;
            why = "a frame still incomplete after the time-out (" + std::to_string(assembler.getPending()) +
                  " bytes)";
        }
        else
        {
            why = n == 0 ? "closed by the server" : std::string("receive failed: ") + std::strerror(error);
        }
        // A requested stop also ends the receive, and must not be reported as a lost connection.
        if (!m_bStop)
        {
            engine::logf(engine::LogLevel::Warning, "connection lost: %s", why.c_str());
            m_bConnected = false;
            m_pReplies->setConnectionLost();
        }
        break;
    }
    {
        // Taking the lock keeps this change from falling between the sender's test of the flag and
        // its going to sleep, where the notification would be missed.
        std::lock_guard<std::mutex> lock(m_sendLock);
        m_bConnected = false;
    }
    m_wake.notify_all();
}
