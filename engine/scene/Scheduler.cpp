/*
 * Keeps a list of timers and at most one update per target, and calls them as frame time passes.
 * Scheduling files shared entries in the member lists, update() walks copies of those lists, and
 * unscheduling marks an entry before unlisting it, so a walk in progress skips what its copy still
 * holds. m_targets and m_targetOrder hold the same entries, one for lookup and one for order, and
 * must change together. A target entry is dropped once it has neither timer nor update. Targets
 * are raw pointers the scheduler does not own.
 */
#include "scene/Scheduler.h"

#include "base/Log.h"
#include "base/RefPtr.h"

#include <algorithm>

namespace engine {

namespace {
// Tolerance for accumulated frame times, so sixty steps of 1/60 s reach one second.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

struct Scheduler::TargetEntry {
    void* target = nullptr;
    bool paused = false;
    bool removed = false;
    std::vector<std::shared_ptr<Timer>> timers;
    std::shared_ptr<UpdateEntry> update;
};

// A timer has either a selector or a non-empty key, never both, and the two searches rely on that
// to tell the kinds apart.
struct Scheduler::Timer {
    std::string key;                 // keyed function timers
    SEL_SCHEDULE selector = nullptr; // member-function timers
    SchedulerFunc callback;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    unsigned executed = 0;
    bool useDelay = false;
    bool cancelled = false;

    bool forever() const { return repeat == REPEAT_FOREVER; }
    // Restarts the timer from zero and clamps negative times to 0. Without a positive delay the
    // first call waits one interval: interval 2 with delay 0 first fires at 2 s, while delay 5
    // first fires at 5 s and then at 7 s.
    void setTiming(float newInterval, unsigned newRepeat, float newDelay)
    {
        interval = std::max(0.f, newInterval);
        repeat = newRepeat;
        delay = std::max(0.f, newDelay);
        useDelay = newDelay > 0.f;
        elapsed = 0;
        executed = 0;
    }
};

struct Scheduler::UpdateEntry {
    // Weak, because the owner already holds this entry and a strong link back would form a cycle.
    std::weak_ptr<TargetEntry> owner;
    SchedulerFunc callback;
    int priority = 0;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    for (auto& entry : m_targetOrder) {
        entry->removed = true;
        for (auto& timer : entry->timers)
            timer->cancelled = true;
    }
    for (auto& update : m_updates)
        update->cancelled = true;
}

std::shared_ptr<Scheduler::TargetEntry> Scheduler::findTarget(const void* target) const
{
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : it->second;
}

std::shared_ptr<Scheduler::TargetEntry> Scheduler::targetFor(void* target, bool paused)
{
    if (auto entry = findTarget(target))
        return entry;
    auto entry = std::make_shared<TargetEntry>();
    entry->target = target;
    entry->paused = paused;
    m_targets.emplace(target, entry);
    m_targetOrder.push_back(entry);
    return entry;
}

// `entry` must not refer to an element of m_targetOrder, because std::remove shifts those elements
// while comparing against it. A target scheduled again later gets a new entry at the back of the
// order.
void Scheduler::dropTargetIfEmpty(const std::shared_ptr<TargetEntry>& entry)
{
    if (entry->removed || !entry->timers.empty() || entry->update)
        return;
    entry->removed = true;
    m_targets.erase(entry->target);
    m_targetOrder.erase(std::remove(m_targetOrder.begin(), m_targetOrder.end(), entry), m_targetOrder.end());
}

void Scheduler::addTimer(const std::shared_ptr<TargetEntry>& entry, const std::shared_ptr<Timer>& timer)
{
    entry->timers.push_back(timer);
}

void Scheduler::removeTimer(const std::shared_ptr<TargetEntry>& entry, const std::shared_ptr<Timer>& timer)
{
    timer->cancelled = true;
    auto& timers = entry->timers;
    timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
    dropTargetIfEmpty(entry);
}

void Scheduler::removeUpdate(const std::shared_ptr<TargetEntry>& entry)
{
    if (!entry->update)
        return;
    entry->update->cancelled = true;
    m_updates.erase(std::remove(m_updates.begin(), m_updates.end(), entry->update), m_updates.end());
    entry->update.reset();
    dropTargetIfEmpty(entry);
}

std::shared_ptr<Scheduler::Timer> Scheduler::findKeyTimer(const TargetEntry& entry, const std::string& key) const
{
    for (const auto& timer : entry.timers)
        if (!timer->selector && timer->key == key)
            return timer;
    return nullptr;
}

std::shared_ptr<Scheduler::Timer> Scheduler::findSelectorTimer(const TargetEntry& entry, SEL_SCHEDULE selector) const
{
    for (const auto& timer : entry.timers)
        if (timer->selector && timer->selector == selector)
            return timer;
    return nullptr;
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    schedule(selector, target, interval, REPEAT_FOREVER, 0.f, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused)
{
    if (!selector || !target) {
        ENGINE_ASSERT_LOG(false, "schedule needs a selector and a target");
        return;
    }
    auto entry = targetFor(target, paused);
    if (auto existing = findSelectorTimer(*entry, selector)) {
        // Retimed in place, so the timer keeps its position among the target's timers, and a
        // callback that reschedules itself starts a fresh count.
        existing->setTiming(interval, repeat, delay);
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->selector = selector;
    // Captures the raw pointer, so the target must be unscheduled before it is destroyed.
    timer->callback = [target, selector](float dt) { (target->*selector)(dt); };
    timer->setTiming(interval, repeat, delay);
    addTimer(entry, timer);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(callback, target, interval, REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    if (!callback || !target || key.empty()) {
        ENGINE_ASSERT_LOG(false, "schedule needs a callback, a target and a key");
        return;
    }
    auto entry = targetFor(target, paused);
    if (auto existing = findKeyTimer(*entry, key)) {
        // Replaced rather than retimed, since the callback may differ and the old one may be
        // running now. The new timer goes to the end of the target's list.
        existing->cancelled = true;
        entry->timers.erase(std::find(entry->timers.begin(), entry->timers.end(), existing));
    }
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    timer->callback = callback;
    timer->setTiming(interval, repeat, delay);
    addTimer(entry, timer);
}

void Scheduler::scheduleOnce(const SchedulerFunc& callback, void* target, float delay, const std::string& key)
{
    auto entry = findTarget(target);
    scheduleOnce(callback, target, delay, entry ? entry->paused : false, key);
}

void Scheduler::scheduleOnce(const SchedulerFunc& callback, void* target, float delay, bool paused,
                             const std::string& key)
{
    // Interval 0 with repeat 0 makes the first call the last: fireTimer sees executed 1 > repeat 0
    // and removes the timer. With no delay, that call comes the next time the timer is run.
    schedule(callback, target, 0.f, 0, delay, paused, key);
}

void Scheduler::scheduleUpdateFunction(const SchedulerFunc& callback, void* target, int priority, bool paused)
{
    if (!callback || !target) {
        ENGINE_ASSERT_LOG(false, "scheduleUpdate needs a target");
        return;
    }
    auto entry = targetFor(target, paused);
    if (entry->update) {
        // The same priority keeps the existing update and ignores the new callback; unschedule
        // first to change it.
        if (entry->update->priority == priority)
            return;
        entry->update->cancelled = true;
        m_updates.erase(std::remove(m_updates.begin(), m_updates.end(), entry->update), m_updates.end());
    }
    auto update = std::make_shared<UpdateEntry>();
    update->owner = entry;
    update->callback = callback;
    update->priority = priority;
    entry->update = update;
    // upper_bound lands after equal priorities: a 0 added to -1, 0, 0, 5 goes just before the 5.
    // This keeps arrival order, and the sort that later inserts depend on.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(pos, update);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    auto entry = findTarget(target);
    if (!entry)
        return;
    if (auto timer = findSelectorTimer(*entry, selector))
        removeTimer(entry, timer);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    auto entry = findTarget(target);
    if (!entry)
        return;
    if (auto timer = findKeyTimer(*entry, key))
        removeTimer(entry, timer);
}

void Scheduler::unscheduleUpdate(void* target)
{
    if (auto entry = findTarget(target))
        removeUpdate(entry);
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    auto entry = findTarget(target);
    if (!entry)
        return;
    // The callbacks die only after the bookkeeping is consistent: a captured object's
    // destructor may call back into the scheduler for the same target.
    auto doomed = std::move(entry->timers);
    entry->timers.clear();
    for (auto& timer : doomed)
        timer->cancelled = true;
    auto doomedUpdate = std::move(entry->update);
    entry->update.reset();
    if (doomedUpdate) {
        doomedUpdate->cancelled = true;
        m_updates.erase(std::remove(m_updates.begin(), m_updates.end(), doomedUpdate), m_updates.end());
    }
    dropTargetIfEmpty(entry);
}

void Scheduler::unscheduleAll()
{
    unscheduleAllWithMinPriority(PRIORITY_NON_SYSTEM_MIN);
}

void Scheduler::unscheduleAllWithMinPriority(int minPriority)
{
    auto targets = m_targetOrder;
    // Keeps the callbacks alive until the loop is over, so that no captured object's destructor
    // runs while the lists are half changed.
    std::vector<std::shared_ptr<Timer>> doomed;
    std::vector<std::shared_ptr<UpdateEntry>> doomedUpdates;
    for (auto& entry : targets) {
        for (auto& timer : entry->timers) {
            timer->cancelled = true;
            doomed.push_back(std::move(timer));
        }
        entry->timers.clear();
        // minPriority filters updates only; timers go whatever its value. A target whose update is
        // kept stays listed with its paused state.
        if (entry->update && entry->update->priority >= minPriority) {
            entry->update->cancelled = true;
            m_updates.erase(std::remove(m_updates.begin(), m_updates.end(), entry->update), m_updates.end());
            doomedUpdates.push_back(std::move(entry->update));
            entry->update.reset();
        }
        dropTargetIfEmpty(entry);
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    auto entry = findTarget(target);
    return entry && findKeyTimer(*entry, key) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    auto entry = findTarget(target);
    return entry && findSelectorTimer(*entry, selector) != nullptr;
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    auto entry = findTarget(target);
    return entry && entry->update != nullptr;
}

bool Scheduler::hasTarget(const void* target) const
{
    return findTarget(target) != nullptr;
}

// Sets a flag that update() tests before each callback, so a pause made inside one callback
// already holds back the target's later ones in that frame. Time spent paused is not added to its
// timers.
void Scheduler::pauseTarget(void* target)
{
    if (auto entry = findTarget(target))
        entry->paused = true;
}

void Scheduler::resumeTarget(void* target)
{
    if (auto entry = findTarget(target))
        entry->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const
{
    auto entry = findTarget(target);
    return entry && entry->paused;
}

void Scheduler::runOnMainThread(std::function<void()> function)
{
    if (!function)
        return;
    std::lock_guard<std::mutex> lock(m_functionsMutex);
    m_functions.push_back(std::move(function));
}

std::size_t Scheduler::pendingMainThreadFunctionCount() const
{
    std::lock_guard<std::mutex> lock(m_functionsMutex);
    return m_functions.size();
}

void Scheduler::runFunctionsFromMainThread()
{
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(m_functionsMutex);
        // Swapped out so the functions run without the lock: one that posts another would
        // otherwise lock a mutex its own thread holds. What it posts waits for the next call.
        functions.swap(m_functions);
    }
    RefPtr<Scheduler> keepAlive(this);
    for (auto& function : functions)
        function();
}

// Returns true when runTimer may go on firing this timer in the same frame, false once it is
// cancelled or finished or its target is paused.
bool Scheduler::fireTimer(const std::shared_ptr<TargetEntry>& entry, const std::shared_ptr<Timer>& timer,
                          float value)
{
    ++timer->executed;
    // The caller holds the timer, and a callback is never replaced in place: one that
    // reschedules its key gets a new timer.
    timer->callback(value);
    if (timer->cancelled)
        return false;
    // With repeat 2, executed reaches 3 on the third call, and 3 > 2 ends the timer.
    if (!timer->forever() && timer->executed > timer->repeat) {
        removeTimer(entry, timer);
        return false;
    }
    return !entry->paused;
}

// Turns frame time into calls. With interval 0.5 and delay 1, an elapsed time of 1.6 fires once
// with 1 for the delay, then once with 0.5, and carries about 0.1 to the next frame.
void Scheduler::runTimer(const std::shared_ptr<TargetEntry>& entry, const std::shared_ptr<Timer>& timer, float dt)
{
    timer->elapsed += dt;
    if (timer->useDelay) {
        if (timer->elapsed + kTimeEpsilon < timer->delay)
            return;
        // Changed, like useDelay, before the callback runs, so that new timing set inside it is
        // not overwritten.
        timer->elapsed = std::max(0.0, timer->elapsed - timer->delay);
        timer->useDelay = false;
        if (!fireTimer(entry, timer, static_cast<float>(timer->delay)) || timer->interval <= 0) {
            // Time left over past the delay is dropped here; a timer without an interval next gets
            // the following frame's dt alone.
            timer->elapsed = 0;
            return;
        }
    }
    if (timer->interval <= 0) {
        float value = static_cast<float>(timer->elapsed);
        timer->elapsed = 0;
        fireTimer(entry, timer, value);
        return;
    }
    // A long frame is caught up call by call: 0.35 at interval 0.1 fires three times and leaves
    // about 0.05. A pause inside a callback stops the loop but keeps the remaining time for later.
    while (timer->elapsed + kTimeEpsilon >= timer->interval) {
        // The tolerance can let a call through slightly early, which would leave a negative
        // remainder, hence the clamp to 0.
        timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
        if (!fireTimer(entry, timer, static_cast<float>(timer->interval)))
            return;
    }
}

void Scheduler::update(float dt)
{
    // Declared first and so released last, keeping the member buffers valid if a callback drops
    // the last other reference.
    RefPtr<Scheduler> keepAlive(this);
    dt *= m_timeScale;

    // The lists are walked over copies, since callbacks change them. The copies reuse the
    // scheduler's own buffers (no allocation once they have grown), except in an update run
    // from inside a callback.
    const bool nested = m_updating;
    m_updating = true;
    std::vector<std::shared_ptr<UpdateEntry>> nestedUpdates;
    std::vector<std::shared_ptr<TargetEntry>> nestedTargets;
    std::vector<std::shared_ptr<Timer>> nestedTimers;
    // An inner run sharing these buffers would reassign the vector that the outer loop is
    // iterating.
    auto& updates = nested ? nestedUpdates : m_updatesWalked;
    auto& targets = nested ? nestedTargets : m_targetsWalked;
    auto& timers = nested ? nestedTimers : m_timersWalked;

    updates.assign(m_updates.begin(), m_updates.end());
    for (auto& update : updates) {
        if (update->cancelled)
            continue;
        auto owner = update->owner.lock();
        if (!owner || owner->paused)
            continue;
        // The entry is held by the copy, and a callback is never replaced in place.
        update->callback(dt);
    }
    updates.clear();

    targets.assign(m_targetOrder.begin(), m_targetOrder.end());
    for (auto& entry : targets) {
        if (entry->removed)
            continue;
        timers.assign(entry->timers.begin(), entry->timers.end());
        for (auto& timer : timers) {
            if (entry->removed || entry->paused)
                break;
            if (!timer->cancelled)
                runTimer(entry, timer, dt);
        }
        timers.clear();
    }
    targets.clear();
    // Restored last, after the buffers are emptied; an inner run puts back true, so the outer
    // run's buffers stay reserved.
    m_updating = nested;
}

} // namespace engine
