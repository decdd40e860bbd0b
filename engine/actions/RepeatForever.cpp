#include "actions/RepeatForever.h"

#include <cmath>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action)
        return nullptr;
    auto* repeat = new RepeatForever();
    repeat->m_inner = action;
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    RefPtr<RepeatForever> keepAlive(this);
    m_inner->step(dt);
    if (!m_inner->isDone() || !m_target)
        return;
    float duration = m_inner->getDuration();
    float over = m_inner->getElapsed() - duration;
    m_inner->stop();
    m_inner->startWithTarget(m_originalTarget);
    // Carry the time past the end into the next round (a zero-length inner action runs
    // once per step).
    if (duration > 0.f && over > 0.f)
        m_inner->step(std::fmod(over, duration));
}

} // namespace engine
