/*
 * Reuses RotateBy's update by working out, at start, a signed turn from the target's current angle
 * to the stored end angle.
 */
#include "actions/RotateTo.h"

#include "scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float angle)
{
    auto* action = new RotateTo();
    action->initWithDuration(duration, 0.f);
    action->m_endAngle = angle;
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target)
{
    RotateBy::startWithTarget(target);
    m_startAngle = std::fmod(m_startAngle, 360.f);
    float diff = std::fmod(m_endAngle, 360.f) - m_startAngle;
    if (diff > 180.f)
        diff -= 360.f;
    // From 350 to 10 the difference is -340, which becomes a turn of +20.
    if (diff < -180.f)
        diff += 360.f;
    m_deltaAngle = diff;
}

} // namespace engine
