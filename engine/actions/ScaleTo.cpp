/*
 * Moves the target's x and y scale in a straight line from the values read at start to the end
 * values. Each update computes from the stored start, so changes made to the scale by others in
 * the meantime are overwritten.
 */
#include "actions/ScaleTo.h"

#include "scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    ActionInterval::initWithDuration(duration);
    m_endScaleX = scaleX;
    m_endScaleY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startScaleX = target->getScaleX();
    m_startScaleY = target->getScaleY();
    // Worked out here and not on creation, because the start scale is known only now and ScaleBy
    // sets the end scale just before this call.
    m_deltaX = m_endScaleX - m_startScaleX;
    m_deltaY = m_endScaleY - m_startScaleY;
}

void ScaleTo::update(float time)
{
    if (m_target)
        m_target->setScale(m_startScaleX + m_deltaX * time, m_startScaleY + m_deltaY * time);
}

} // namespace engine
