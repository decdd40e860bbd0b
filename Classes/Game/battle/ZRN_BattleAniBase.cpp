/*
 * Runs one named timeline of a layout and routes its end to a finished callback, or to
 * self-removal when there is none.
 */
#include "battle/ZRN_BattleAniBase.h"

ZRN_BattleAniBase::ZRN_BattleAniBase(const std::string& file)
{
    m_szResPath = file;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_BattleAniBase* ZRN_BattleAniBase::create(const std::string& file)
{
    return initialised(new ZRN_BattleAniBase(file));
}

bool ZRN_BattleAniBase::callAnimationByName(const char* name)
{
    engine::AnimationManager* timelines = getAnimationManager();
    // A negative duration marks a timeline that the layout does not have.
    if (!timelines || !name || timelines->getSequenceDuration(name) < 0.f)
        return false;
    timelines->setAnimationCompletedCallback(this, &ZRN_BattleAniBase::onAnimationFinished);
    return timelines->runAnimationsForSequenceNamed(name);
}

void ZRN_BattleAniBase::onAnimationFinished()
{
    // Unhook first: the callback may call callAnimationByName again, and unhooking afterwards
    // would drop that new registration.
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
    if (m_finished)
    {
        // The callback may replace itself or remove the piece: keep both alive while it runs.
        engine::RefPtr<ZRN_BattleAniBase> keep(this);
        const FinishedCallback call = m_finished;
        call(this);
        return;
    }
    removeFromParent();
}
