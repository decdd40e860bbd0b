#ifndef ZRN_FRAMEWORK_ZRN_SOCKETCONNECTION_H
#define ZRN_FRAMEWORK_ZRN_SOCKETCONNECTION_H

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ZRN_SocketReplyQueue;

// One connection attempt of the message client with its send and receive threads. The
// client and the two threads share it, so a thread that outlives its client (or an older
// attempt of the same client) only ever touches its own socket, queue and flags.
//
// Send thread: waits for a server host, connects, starts the receive thread, waits a second,
// then writes queued frames one after another. Receive thread: reads what arrives, cuts
// whole frames and queues them for their receivers; a frame still incomplete when the
// one-second receive time-out passes is a lost connection, as is a length no frame can have.
// When the connection fails, is lost or is stopped, the send thread's end steps discard the
// queue and retire the attempt; the socket is closed once both threads and the client have
// let go of it.
class ZRN_SocketConnection : public std::enable_shared_from_this<ZRN_SocketConnection>
{
public:
    explicit ZRN_SocketConnection(std::shared_ptr<ZRN_SocketReplyQueue> replies);
    ~ZRN_SocketConnection();
    ZRN_SocketConnection(const ZRN_SocketConnection&) = delete;
    ZRN_SocketConnection& operator=(const ZRN_SocketConnection&) = delete;

    // Main thread.
    // Starts the send thread; false (and the attempt retired) when it cannot start.
    bool start();
    // Queues a whole frame for the send thread; false once the attempt has retired.
    bool enqueue(std::vector<unsigned char> frame);
    // Asks both threads to end; the socket is shut down so neither waits for it.
    void stop();
    bool hasRetired() const;
    bool isConnected() const { return m_bConnected; }

    // Attempts whose threads or owner still hold them, for leak checks.
    static int liveCount();

private:
    // Send thread.
    void runSender();
    bool connectToServer();
    bool waitForHost(std::string& host, int& port);
    bool markConnected();
    bool writeFrame(const std::vector<unsigned char>& frame);
    void endSender();
    // Receive thread.
    void runReceiver();

    std::shared_ptr<ZRN_SocketReplyQueue> m_pReplies;

    // The send lock guards the queue, the retired flag and the socket descriptor's
    // shutdown; the send thread waits on m_wake for frames, for stop and for loss.
    mutable std::mutex m_sendLock;
    std::condition_variable m_wake;
    std::deque<std::vector<unsigned char>> m_vQueue;
    bool m_bRetired;
    int m_nSocket;

    std::atomic<bool> m_bStop;
    std::atomic<bool> m_bConnected;
};

#endif
