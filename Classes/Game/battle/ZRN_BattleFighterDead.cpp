/*
 * Makes the death marker remove itself: when its timeline completes, the callback is unhooked and
 * the node leaves its parent.
 */
#include "battle/ZRN_BattleFighterDead.h"

ZRN_BattleFighterDead::ZRN_BattleFighterDead()
{
    m_szResPath = kLayoutFile;
}

void ZRN_BattleFighterDead::onFinishedInitialize()
{
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback([this] {
            if (engine::AnimationManager* own = getAnimationManager())
                own->setAnimationCompletedCallback(nullptr);
            removeFromParent();
        });
}
