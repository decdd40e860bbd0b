/*
 * Keeps a cloud moving without end: each finished timeline calls randomAnimation, which picks and
 * starts the next.
 */
#include "adventure/ZRN_AdventureNodeCloud.h"

#include "base/Random.h"
#include "layout/AnimationManager.h"

ZRN_AdventureNodeCloud::ZRN_AdventureNodeCloud()
{
    m_szResPath = kLayout;
    m_bForceTutorial = false;
}

ZRN_AdventureNodeCloud* ZRN_AdventureNodeCloud::create()
{
    return initialised(new ZRN_AdventureNodeCloud());
}

void ZRN_AdventureNodeCloud::onFinishedInitialize()
{
    startAnimations();
}

void ZRN_AdventureNodeCloud::onEnter()
{
    ZRN_ResWindow::onEnter();
    startAnimations();
}

void ZRN_AdventureNodeCloud::startAnimations()
{
    // The callback is set before the first timeline starts, so that its end already leads to
    // another.
    if (engine::AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback(this, &ZRN_AdventureNodeCloud::randomAnimation);
    randomAnimation();
}

void ZRN_AdventureNodeCloud::randomAnimation()
{
    engine::AnimationManager* manager = getAnimationManager();
    const std::vector<std::string> names = manager ? manager->getSequenceNames() : std::vector<std::string>();
    // Also covers a missing manager, and keeps the remainder below from dividing by zero.
    if (names.empty())
        return;
    // With three names, a draw of 5 gives index 2; the same timeline may come twice in a row.
    const std::string& name = names[engine::Random::shared().nextU32() % names.size()];
    manager->runAnimationsForSequenceNamedTweenDuration(name, 0.f);
}
