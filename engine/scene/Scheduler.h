#pragma once

#include "base/Ref.h"

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SEL_SCHEDULE = void (Ref::*)(float);
using SchedulerFunc = std::function<void(float)>;

#define ENGINE_SCHEDULE_SELECTOR(_SELECTOR) static_cast<::engine::SEL_SCHEDULE>(&_SELECTOR)

// Runs per-frame updates and interval timers for targets.
//
// Per frame: updates in priority order (lower first, equal priorities in arrival order),
// then timers by target (in the order targets were first scheduled) and by arrival.
// Anything scheduled during an update starts on the next frame. Callbacks may schedule,
// unschedule, pause or destroy any target, themselves included: a cancelled entry is never
// called again, and the scheduler never touches a target after its callback returns.
//
// A target's paused state belongs to its entries: the `paused` argument applies when a
// target gets its first entry, and pausing a target with no entries does nothing.
// Main thread only, except runOnMainThread.
class Scheduler : public Ref {
public:
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;
    // Priority of engine updates (the action manager); kept by unscheduleAll().
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

    Scheduler();
    ~Scheduler() override;

    // dt is multiplied by the time scale before it reaches any callback.
    void update(float dt);
    // Runs the functions posted with runOnMainThread (step 1 of the director's frame).
    void runFunctionsFromMainThread();

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    // Member-function timers; scheduling the same selector again only changes its timing.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    // Keyed function timers; scheduling the same key again replaces the timer.
    // repeat counts the calls after the first (0 = once); REPEAT_FOREVER never ends.
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    // One call after `delay`; the target's paused state when it has one, else running.
    void scheduleOnce(const SchedulerFunc& callback, void* target, float delay, const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, void* target, float delay, bool paused, const std::string& key);

    // Calls target->update(dt) every frame.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        scheduleUpdateFunction([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void scheduleUpdateFunction(const SchedulerFunc& callback, void* target, int priority, bool paused);

    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    void unscheduleUpdate(void* target);
    void unscheduleAllForTarget(void* target);
    // Everything except engine updates (priority PRIORITY_SYSTEM).
    void unscheduleAll();
    void unscheduleAllWithMinPriority(int minPriority);

    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isUpdateScheduled(const void* target) const;
    bool hasTarget(const void* target) const;

    // Pausing one target never touches another.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe; the function runs on the main thread at step 1 of the next frame.
    void runOnMainThread(std::function<void()> function);
    std::size_t pendingMainThreadFunctionCount() const;

private:
    struct TargetEntry;
    struct Timer;
    struct UpdateEntry;

    std::shared_ptr<TargetEntry> findTarget(const void* target) const;
    std::shared_ptr<TargetEntry> targetFor(void* target, bool paused);
    void addTimer(const std::shared_ptr<TargetEntry>& entry, const std::shared_ptr<Timer>& timer);
    void removeTimer(const std::shared_ptr<TargetEntry>& entry, const std::shared_ptr<Timer>& timer);
    void removeUpdate(const std::shared_ptr<TargetEntry>& entry);
    void dropTargetIfEmpty(const std::shared_ptr<TargetEntry>& entry);
    std::shared_ptr<Timer> findKeyTimer(const TargetEntry& entry, const std::string& key) const;
    std::shared_ptr<Timer> findSelectorTimer(const TargetEntry& entry, SEL_SCHEDULE selector) const;
    void runTimer(const std::shared_ptr<TargetEntry>& entry, const std::shared_ptr<Timer>& timer, float dt);
    bool fireTimer(const std::shared_ptr<TargetEntry>& entry, const std::shared_ptr<Timer>& timer, float value);

    float m_timeScale = 1.f;
    std::unordered_map<const void*, std::shared_ptr<TargetEntry>> m_targets;
    std::vector<std::shared_ptr<TargetEntry>> m_targetOrder;
    std::vector<std::shared_ptr<UpdateEntry>> m_updates; // sorted by priority, stable

    // Buffers of update() for the lists it walks.
    bool m_updating = false;
    std::vector<std::shared_ptr<UpdateEntry>> m_updatesWalked;
    std::vector<std::shared_ptr<TargetEntry>> m_targetsWalked;
    std::vector<std::shared_ptr<Timer>> m_timersWalked;

    mutable std::mutex m_functionsMutex;
    std::vector<std::function<void()>> m_functions;
};

} // namespace engine
