/*
 * Maps one 0..1 progress value onto several runs of a single inner action, restarting it between
 * runs and counting the finished ones in m_completed.
 */
#include "actions/Repeat.h"

#include <cmath>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action)
        return nullptr;
    auto* repeat = new Repeat();
    repeat->m_inner = action;
    repeat->m_times = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    if (m_times > 0)
        m_inner->startWithTarget(target);
}

void Repeat::stop()
{
    if (m_completed < m_times)
        m_inner->stop();
    // Marks all runs as done, so an update() still on the stack neither restarts nor updates the
    // inner action.
    m_completed = m_times;
    ActionInterval::stop();
}

void Repeat::update(float time)
{
    RefPtr<Repeat> keepAlive(this);
    // With 4 runs, time 0.625 gives 2.5 loops: two runs are completed and the third is updated at
    // 0.5.
    double loops = time >= 1.f ? m_times : static_cast<double>(time) * m_times;
    while (m_completed < m_times && m_completed + 1 <= loops + 1e-6) {
        m_inner->update(1.f);
        m_inner->stop();
        ++m_completed;
        if (m_completed < m_times)
            m_inner->startWithTarget(m_originalTarget);
    }
    if (m_completed < m_times)
        m_inner->update(static_cast<float>(loops - std::floor(loops)));
}

} // namespace engine
