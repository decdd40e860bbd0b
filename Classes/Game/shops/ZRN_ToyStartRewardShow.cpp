/*
 * Plays the start animation, then calls the owner's callback once and queues its own removal. The
 * hook is set in onFinishedInitialize and dropped in onAnimationEnded or the destructor.
 */
#include "shops/ZRN_ToyStartRewardShow.h"

#include "actions/RemoveSelf.h"

using namespace engine;

ZRN_ToyStartRewardShow::ZRN_ToyStartRewardShow()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_ToyStartRewardShow::~ZRN_ToyStartRewardShow()
{
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

void ZRN_ToyStartRewardShow::onFinishedInitialize()
{
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback([this] { onAnimationEnded(); });
    onResetWnd();
}

void ZRN_ToyStartRewardShow::onAnimationEnded()
{
    if (AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
    // The callback may detach this node, yet runAction still follows, so a reference is held until
    // the end.
    RefPtr<ZRN_ToyStartRewardShow> keep(this);
    const std::function<void()> callback = m_animationCallback;
    if (callback)
        callback();
    // Leaves on the next frame, as an action of its own.
    runAction(RemoveSelf::create());
}
