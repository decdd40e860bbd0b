/*
 * Plays an Animation by turning overall progress into a loop position and then into a frame index.
 * Starting finds the display interface and remembers the current frame, update changes the frame
 * only when the index does, and stop may restore the remembered one.
 */
#include "actions/Animate.h"

#include "actions/FrameAnimatable.h"
#include "base/Log.h"
#include "scene/Node.h"

#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    if (!animation)
        return nullptr;
    auto* action = new Animate();
    action->m_animation = animation;
    // Covers all loops, and is fixed here even if the animation's timing changes later.
    action->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    action->autorelease();
    return action;
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_display = dynamic_cast<FrameAnimatable*>(target);
    if (!m_display)
        log(LogLevel::Warning, "Animate: the target cannot show animation frames");
    m_originalFrame = m_display ? m_display->getAnimationFrame() : nullptr;
    // No real index is -1, so the first update always sets a frame.
    m_shownIndex = -1;
}

void Animate::stop()
{
    if (m_display && m_animation->getRestoreOriginalFrame() && m_originalFrame)
        m_display->setAnimationFrame(m_originalFrame.get());
    m_display = nullptr;
    ActionInterval::stop();
}

void Animate::update(float time)
{
    const auto& frames = m_animation->getFrames();
    float units = m_animation->getTotalDelayUnits();
    unsigned loops = m_animation->getLoops();
    if (!m_display || frames.empty() || units <= 0.f || loops == 0)
        return;
    // Position within the current loop, in delay units.
    double loopPosition = static_cast<double>(time) * loops;
    // At the end the fraction would wrap to 0 and show the first frame, so 1 is used.
    double within = time >= 1.f ? 1.0 : loopPosition - std::floor(loopPosition);
    double unitPosition = within * units;
    long index = static_cast<long>(frames.size()) - 1;
    double start = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // With four one-unit frames and two loops, time 0.625 is loop position 1.25, hence unit
        // 1.0 and index 1. The tolerance keeps rounding just below a boundary from showing the
        // earlier frame.
        if (unitPosition + 1e-6 < start + frames[i].delayUnits) {
            index = static_cast<long>(i);
            break;
        }
        start += frames[i].delayUnits;
    }
    if (time >= 1.f)
        index = static_cast<long>(frames.size()) - 1;
    if (index != m_shownIndex) {
        m_shownIndex = index;
        m_display->setAnimationFrame(frames[static_cast<std::size_t>(index)].frame.get());
    }
}

} // namespace engine
