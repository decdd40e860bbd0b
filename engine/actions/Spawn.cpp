/*
 * Runs several actions side by side over the duration of the longest. Each update turns the shared
 * progress into seconds and then into each unfinished action's own progress, and marks those that
 * have ended so that later updates pass over them.
 */
#include "actions/Spawn.h"

#include "base/RefPtr.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const RefVector<FiniteTimeAction>& actions)
{
    auto* spawn = new Spawn();
    float duration = 0.f;
    for (FiniteTimeAction* action : actions)
        duration = std::max(duration, action->getDuration());
    spawn->initWithDuration(duration);
    spawn->m_actions = actions;
    spawn->autorelease();
    return spawn;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions)
        action->startWithTarget(target);
}

void Spawn::stop()
{
    // The flags are empty until the first start, so stopping a spawn that never started touches no
    // action.
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (i < m_finished.size() && !m_finished[i])
            m_actions.at(i)->stop();
    // Also makes an update() still on the stack skip the actions it has not reached yet.
    m_finished.assign(m_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float time)
{
    RefPtr<Spawn> keepAlive(this);
    double now = static_cast<double>(time) * m_duration;
    for (std::size_t i = 0; i < m_actions.size() && i < m_finished.size(); ++i) {
        if (m_finished[i])
            continue;
        FiniteTimeAction* action = m_actions.at(i);
        double duration = action->getDuration();
        // With actions of 1 and 4 seconds, time 0.5 is second 2: the first gets 1 and is stopped,
        // the second gets 0.5.
        bool finishes = time >= 1.f || now + 1e-6 >= duration;
        action->update(finishes ? 1.f : static_cast<float>(std::clamp(now / duration, 0.0, 1.0)));
        if (finishes) {
            m_finished[i] = true;
            action->stop();
        }
    }
}

} // namespace engine
