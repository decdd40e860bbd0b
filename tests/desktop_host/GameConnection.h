/*
 * Connects over TCP to a port of this machine on construction and exchanges GameFrames on that
 * socket. receive() feeds arriving bytes to m_reader, kept for the connection's lifetime, until it
 * yields a frame.
 */
#pragma once

#include "GameFrame.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A loopback connection to the game server that sends a frame and reads one back.
class GameConnection {
public:
    explicit GameConnection(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A refused connection does not throw; callers learn of it from connected().
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~GameConnection() { ::close(m_fd); }

    bool connected() const { return m_connected; }
    bool send(const zrntest::GameFrame& frame)
    {
        const zrntest::Bytes bytes = frame.encode();
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and could end
        // the test process; a partial write counts as failure.
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    bool receive(zrntest::GameFrame& frame, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!m_reader.next(frame)) {
            // Recomputed on each pass so the timeout bounds the whole frame: of 1000 ms, a first
            // read after 400 leaves 600.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{m_fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return false;
            uint8_t buffer[512];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            // Zero means the server closed the connection.
            if (n <= 0)
                return false;
            m_reader.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    zrntest::GameFrameReader m_reader;
};

