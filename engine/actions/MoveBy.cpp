/*
 * Moves a node by an offset, carrying over position changes made between updates.
 */
#include "actions/MoveBy.h"

#include "scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* action = new MoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta)
{
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_previousPosition = m_startPosition = target->getPosition();
}

void MoveBy::update(float time)
{
    if (!m_target)
        return;
    Vec2 current = m_target->getPosition();
    // Shifts the start by whatever others moved the node. With delta 100, an outside +10 at
    // position 50 makes the start 10, so time 0.6 gives 70.
    m_startPosition += current - m_previousPosition;
    Vec2 position = m_startPosition + m_delta * time;
    m_target->setPosition(position);
    m_previousPosition = position;
}

} // namespace engine
