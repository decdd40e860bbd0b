/*
 * Adds a share of a fixed angle to the rotation the target had at the start. Each update computes
 * from that stored angle, so rounding errors do not build up.
 */
#include "actions/RotateBy.h"

#include "scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    auto* action = new RotateBy();
    action->initWithDuration(duration, deltaAngle);
    action->autorelease();
    return action;
}

bool RotateBy::initWithDuration(float duration, float deltaAngle)
{
    ActionInterval::initWithDuration(duration);
    m_deltaAngle = deltaAngle;
    return true;
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startAngle = target->getRotation();
}

void RotateBy::update(float time)
{
    // A start of 30 and a delta of 90 give 75 at time 0.5.
    if (m_target)
        m_target->setRotation(m_startAngle + m_deltaAngle * time);
}

} // namespace engine
