/*
 * Drives one egg's timelines from its broken flag and reports taps and finished breaks through two
 * callbacks. While a break or idle timeline plays, the egg's parent node is raised above its
 * siblings, and the completion callback lowers it again.
 */
#include "activities/ZRN_EffectBreakEgg.h"

#include <cstdlib>

#include "layout/AnimationManager.h"

ZRN_EffectBreakEgg::ZRN_EffectBreakEgg()
{
    m_szResPath = kLayout;
}

ZRN_EffectBreakEgg::~ZRN_EffectBreakEgg()
{
    // The timeline manager was given this egg as its callback target, so the link is cut before
    // the egg goes.
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

ZRN_EffectBreakEgg* ZRN_EffectBreakEgg::create()
{
    return initialised(new ZRN_EffectBreakEgg());
}

engine::MenuHandler ZRN_EffectBreakEgg::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_EffectBreakEgg, onBreakEggClick);
    return nullptr;
}

void ZRN_EffectBreakEgg::onBreakEggClick(engine::Ref*)
{
    if (m_bBroken || !m_clickCallback)
        return;
    m_clickCallback(getTag());
}

void ZRN_EffectBreakEgg::raise(int zOrder)
{
    if (engine::Node* parent = getParent())
        parent->setLocalZOrder(zOrder);
}

void ZRN_EffectBreakEgg::play(const char* timeline, bool notifyEnd)
{
    engine::AnimationManager* timelines = getAnimationManager();
    if (!timelines)
        return;
    // The callback is set before the timeline starts, and a timeline without notice clears the one
    // left by an earlier run.
    if (notifyEnd)
        timelines->setAnimationCompletedCallback(this, &ZRN_EffectBreakEgg::AnimationOverCallback);
    else
        timelines->setAnimationCompletedCallback(nullptr);
    timelines->runAnimationsForSequenceNamed(timeline);
}

void ZRN_EffectBreakEgg::resetEgg(bool broken)
{
    m_bBroken = broken;
    play(broken ? "SuiDan" : "HaoDan", false);
}

void ZRN_EffectBreakEgg::runAnimationBreakEgg()
{
    if (m_bBroken)
        return;
    raise(1);
    stopAllActions();
    // Set before playing: further taps are ignored at once, and AnimationOverCallback uses the
    // flag to tell a break from an idle run.
    m_bBroken = true;
    play("ZaDan", true);
}

int ZRN_EffectBreakEgg::idleAnimationOf(int egg, int r)
{
    // |r| without overflow for the smallest int.
    int c = static_cast<int>(std::llabs(static_cast<long long>(r)) % kIdleAnimations);
    // For r = -18, c is 7: the middle egg plays number 8, while egg 0 folds 7 to 0 and plays
    // number 1. Egg 2 replaces number 11 with number 1.
    if (egg == 0 && (c == 7 || c == 8))
        c %= 7;
    if (egg == 2 && c == 10)
        c = 0;
    return c + 1;
}

void ZRN_EffectBreakEgg::runAnimationRandom(int egg, int r)
{
    if (m_bBroken)
        return;
    raise(1);
    play(formatString("XianDan-%02d", idleAnimationOf(egg, r)), true);
}

void ZRN_EffectBreakEgg::AnimationOverCallback()
{
    raise(0);
    if (m_bBroken && m_animationCallback)
        m_animationCallback();
}
