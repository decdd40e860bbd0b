/*
 * Gives tests a server time that either follows the wall clock plus an offset or stands still at a
 * frozen value. Jumps go through moveTo, which changes that state under the mutex and then tells
 * the listeners the old and new time.
 */
#include "StandInClock.h"

#include <ctime>

namespace zrntest
{
StandInClock::StandInClock() = default;

StandInClock::StandInClock(uint32_t frozenAt) : m_frozen(true), m_frozenAt(frozenAt) {}

uint32_t StandInClock::nowLocked() const
{
    if (m_frozen)
        return m_frozenAt;
    return static_cast<uint32_t>(static_cast<int64_t>(std::time(nullptr)) + m_offset);
}

uint32_t StandInClock::now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return nowLocked();
}

void StandInClock::advance(uint32_t seconds)
{
    moveTo(now() + seconds);
}

void StandInClock::toNextDay()
{
    moveTo(startOfDay(now()) + kDaySeconds);
}

void StandInClock::moveTo(uint32_t time)
{
    uint32_t before = 0;
    std::vector<Listener> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        before = nowLocked();
        if (m_frozen)
            m_frozenAt = time;
        else
            m_offset += static_cast<int64_t>(time) - static_cast<int64_t>(before);
        listeners = m_listeners;
    }
    // Runs on a copy after the mutex is released, so a listener can call now() or onMoved()
    // without deadlock.
    for (const Listener& listener : listeners)
        listener(before, time);
}

void StandInClock::freeze()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frozenAt = nowLocked();
    m_frozen = true;
}

void StandInClock::onMoved(Listener listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.push_back(std::move(listener));
}
}
