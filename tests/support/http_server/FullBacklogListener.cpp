#include "FullBacklogListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zrntest {
namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// Binds a socket to 127.0.0.1 on a port chosen by the system; returns the socket.
int bindLoopback(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket");
    sockaddr_in addr = loopback(0);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("bind 127.0.0.1");
    }
    port = ntohs(addr.sin_port);
    return fd;
}

} // namespace

FullBacklogListener::FullBacklogListener()
{
    m_listener = bindLoopback(m_port);
    if (::listen(m_listener, 0) != 0)
        throw std::runtime_error("listen");
    // One connection that is never accepted fills the queue.
    m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = loopback(m_port);
    if (m_filler < 0 || ::connect(m_filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        throw std::runtime_error("filling the listen queue");
    }
}

FullBacklogListener::~FullBacklogListener()
{
    if (m_filler >= 0)
        ::close(m_filler);
    if (m_listener >= 0)
        ::close(m_listener);
}

std::string FullBacklogListener::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

int FullBacklogListener::closedPort()
{
    int port = 0;
    ::close(bindLoopback(port));
    return port;
}

} // namespace zrntest
