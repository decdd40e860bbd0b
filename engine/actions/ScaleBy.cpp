/*
 * Turns factors into an absolute end scale when the action starts, then leaves the interpolation
 * to ScaleTo.
 */
#include "actions/ScaleBy.h"

#include "scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleBy();
    action->initWithDuration(duration, scaleX, scaleY);
    action->m_factorX = scaleX;
    action->m_factorY = scaleY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target)
{
    // Must be set before the base call, which derives the deltas from it: scale 2 with factor 3
    // ends at 6, a delta of 4.
    m_endScaleX = target->getScaleX() * m_factorX;
    m_endScaleY = target->getScaleY() * m_factorY;
    ScaleTo::startWithTarget(target);
}

} // namespace engine
