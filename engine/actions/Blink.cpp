/*
 * Toggles visibility by progress, dividing the run into equal slices, one per blink.
 */
#include "actions/Blink.h"

#include "scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Blink* Blink::create(float duration, int blinks)
{
    auto* action = new Blink();
    action->initWithDuration(duration);
    // At least one blink, since update divides by this.
    action->m_times = std::max(1, blinks);
    action->autorelease();
    return action;
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::stop()
{
    // Must precede the base stop, which clears m_target.
    if (m_target)
        m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float time)
{
    if (!m_target)
        return;
    float slice = 1.f / static_cast<float>(m_times);
    float within = std::fmod(time, slice);
    // Hidden first, then visible: with two blinks a slice is 0.5, so 0.1 hides and 0.3 shows.
    m_target->setVisible(time >= 1.f ? m_originalVisible : within > slice / 2.f);
}

} // namespace engine
