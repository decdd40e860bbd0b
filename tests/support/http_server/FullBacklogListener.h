#pragma once

#include <string>

namespace zrntest {

// A loopback port whose listen queue is full: it never accepts, and new connection attempts
// hang until the client's connect time-out. Also gives a port that refuses (closed()).
class FullBacklogListener {
public:
    FullBacklogListener();
    ~FullBacklogListener();
    FullBacklogListener(const FullBacklogListener&) = delete;
    FullBacklogListener& operator=(const FullBacklogListener&) = delete;

    int port() const { return m_port; }
    std::string baseUrl() const;

    // A loopback port nothing listens on: connections are refused at once.
    static int closedPort();

private:
    int m_listener = -1;
    int m_filler = -1;
    int m_port = -1;
};

} // namespace zrntest
