/*
 * Blends opacity linearly from the value found at start to the given one.
 */
#include "actions/FadeTo.h"

#include "scene/Node.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    auto* action = new FadeTo();
    action->initWithDuration(duration, opacity);
    action->autorelease();
    return action;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity)
{
    // Qualified because the two-argument overload hides the base one.
    ActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_fromOpacity = target->getOpacity();
}

void FadeTo::update(float time)
{
    // Rounds to nearest: from 255 to 0, time 0.5 gives 127.5, stored as 128.
    if (m_target)
        m_target->setOpacity(
            static_cast<uint8_t>(std::lround(m_fromOpacity + (m_toOpacity - m_fromOpacity) * time)));
}

} // namespace engine
