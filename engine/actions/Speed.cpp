/*
 * Forwards start, stop and step to an inner action, scaling the time of each step: a factor of 2
 * turns 0.1 seconds into 0.2.
 */
#include "actions/Speed.h"

namespace engine {

Speed* Speed::create(Action* action, float speed)
{
    if (!action)
        return nullptr;
    auto* s = new Speed();
    s->m_inner = action;
    s->m_speed = speed;
    s->autorelease();
    return s;
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::stop()
{
    m_inner->stop();
    Action::stop();
}

void Speed::step(float dt)
{
    RefPtr<Speed> keepAlive(this);
    m_inner->step(dt * m_speed);
}

} // namespace engine
