/*
 * Polls a condition until it holds or real time runs out, with one shared loop that the two public
 * waits supply with a frame step or with nothing.
 */
#include "RealTimeWait.h"

#include "scene/Director.h"

#include <thread>

namespace zrntest {
namespace {

bool waitWith(const std::function<bool()>& done, std::chrono::milliseconds timeout,
    const std::function<void()>& step)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // zero time-out.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

bool pumpFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    return waitWith(done, timeout, [] { engine::Director::getInstance()->mainLoop(1.f / 60.f); });
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    return waitWith(done, timeout, [] {});
}

} // namespace zrntest
