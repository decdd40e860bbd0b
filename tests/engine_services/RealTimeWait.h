#pragma once

#include <chrono>
#include <functional>

// Waits for work done on other threads (sockets, HTTP workers) with a real-time deadline.
namespace zrntest {

// Steps director frames, 1 ms apart, until `done` holds; false at the deadline.
bool pumpFramesUntil(const std::function<bool()>& done,
    std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// Waits without stepping frames, checking every millisecond; false at the deadline.
bool waitUntil(const std::function<bool()>& done,
    std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

} // namespace zrntest
