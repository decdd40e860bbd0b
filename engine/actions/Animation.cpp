/*
 * Builds the frame list that Animate plays and sums its delay units, from which the length of a
 * loop follows.
 */
#include "actions/Animation.h"

namespace engine {

Animation* Animation::create()
{
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithFrames(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops)
{
    Animation* animation = create();
    for (Ref* frame : frames)
        animation->addFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

void Animation::addFrame(Ref* frame, float delayUnits)
{
    // Null frames are dropped, so the list can be shorter than the input.
    if (frame)
        m_frames.push_back({RefPtr<Ref>(frame), delayUnits});
}

float Animation::getTotalDelayUnits() const
{
    // An empty list gives 0, so its duration is 0 too.
    float total = 0.f;
    for (const Frame& f : m_frames)
        total += f.delayUnits;
    return total;
}

} // namespace engine
