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

  int port() const { return port_; }
  std::string baseUrl() const;

  // A loopback port nothing listens on: connections are refused at once.
  static int closedPort();

 private:
  int listener_ = -1;
  int filler_ = -1;
  int port_ = -1;
};

}  // namespace zrntest
