/*
 * Blends the target's colour, channel by channel, from the one read at start to a fixed end
 * colour.
 */
#include "actions/TintTo.h"

#include "scene/Node.h"

#include <cmath>

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color)
{
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->m_to = color;
    action->autorelease();
    return action;
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float time)
{
    if (!m_target)
        return;
    auto mix = [time](uint8_t from, uint8_t to) {
        // The difference is computed as an int, so it may be negative when a channel gets darker:
        // from 200 to 100 at time 0.25 gives 175.
        return static_cast<uint8_t>(std::lround(from + (to - from) * time));
    };
    m_target->setColor(Color3B(mix(m_from.r, m_to.r), mix(m_from.g, m_to.g), mix(m_from.b, m_to.b)));
}

} // namespace engine
