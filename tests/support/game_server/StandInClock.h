#ifndef ZRN_TESTS_GAME_SERVER_STANDINCLOCK_H
#define ZRN_TESTS_GAME_SERVER_STANDINCLOCK_H

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace zrntest
{
// The stand-in game server's clock, in server-clock seconds (the heartbeat's time). Every
// time-bound answer of the stand-in reads it, so a test can move it (an activity opening or
// closing, a new day) without sleeping. It runs with the wall clock, shifted by every move,
// unless it was frozen: then it stands until it is moved. Moves are told to the listeners on
// the mover's thread, after the move, with the times before and after. Thread safe.
class StandInClock
{
public:
    static constexpr uint32_t kDaySeconds = 86400;
    using Listener = std::function<void(uint32_t before, uint32_t after)>;

    // Running with the wall clock.
    StandInClock();
    // Standing at that time until moved.
    explicit StandInClock(uint32_t frozenAt);

    uint32_t now() const;
    // The day number of a time and the start of its day (days begin at 0:00 of the clock).
    static uint32_t dayOf(uint32_t time) { return time / kDaySeconds; }
    static uint32_t startOfDay(uint32_t time) { return time - time % kDaySeconds; }
    uint32_t today() const { return dayOf(now()); }

    // Moves the clock forward by that many seconds (the moment is kept when it runs).
    void advance(uint32_t seconds);
    // Moves the clock to that time, forward or back.
    void moveTo(uint32_t time);
    // To the first second of the next day.
    void toNextDay();
    // Stops it where it is now.
    void freeze();

    void onMoved(Listener listener);

private:
    uint32_t nowLocked() const;

    mutable std::mutex m_mutex;
    bool m_frozen = false;
    uint32_t m_frozenAt = 0;
    int64_t m_offset = 0;
    std::vector<Listener> m_listeners;
};
}

#endif
