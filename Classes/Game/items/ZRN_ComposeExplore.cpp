/*
 * Hands the compose's completion callback to the animation manager, or calls it directly when the
 * timeline cannot start.
 */
#include "items/ZRN_ComposeExplore.h"

ZRN_ComposeExplore::ZRN_ComposeExplore()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_ComposeExplore* ZRN_ComposeExplore::create(engine::Ref*)
{
    return initialised(new (std::nothrow) ZRN_ComposeExplore());
}

void ZRN_ComposeExplore::runUsualAnimation()
{
    if (engine::AnimationManager* manager = getAnimationManager())
        manager->runAnimationsForSequenceNamed(kIdleTimeline);
}

void ZRN_ComposeExplore::runComposeAnimation(engine::Node*, const std::function<void()>& callback)
{
    engine::AnimationManager* manager = getAnimationManager();
    // Set before the run, so it is in place when the timeline ends.
    if (manager)
        manager->setAnimationCompletedCallback(callback);
    if (!manager || !manager->runAnimationsForSequenceNamed(kComposeTimeline))
    {
        // Taken back from the manager before the direct call, so a later timeline's end cannot
        // fire it again.
        reset();
        if (callback)
            callback();
    }
}

void ZRN_ComposeExplore::reset()
{
    if (engine::AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback(std::function<void()>());
}
