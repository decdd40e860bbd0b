/*
 * Turns an absolute destination into the offset that MoveBy works with, measured from the target's
 * position each time the action starts.
 */
#include "actions/MoveTo.h"

#include "scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* action = new MoveTo();
    action->initWithDuration(duration, Vec2());
    action->m_endPosition = position;
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    m_delta = m_endPosition - target->getPosition();
}

} // namespace engine
