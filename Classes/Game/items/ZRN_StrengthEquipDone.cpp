#include "items/ZRN_StrengthEquipDone.h"

#include "actions/RemoveSelf.h"

ZRN_StrengthEquipDone::ZRN_StrengthEquipDone()
{
    m_szResPath = "res/strength_equip_done.ccbi";
    m_nTouchBlockerMode = kBlockerNone;
}

void ZRN_StrengthEquipDone::runAnimationCardLevelUp()
{
    play("card_level_up");
}

void ZRN_StrengthEquipDone::runAnimationPolish()
{
    play("polish");
}

void ZRN_StrengthEquipDone::play(const char* timeline)
{
    engine::AnimationManager* manager = getAnimationManager();
    if (manager)
        manager->setAnimationCompletedCallback(this, &ZRN_StrengthEquipDone::onAnimationEnded);
    if (!manager || !manager->runAnimationsForSequenceNamed(timeline))
        onAnimationEnded();
}

void ZRN_StrengthEquipDone::onAnimationEnded()
{
    if (engine::AnimationManager* manager = getAnimationManager())
        manager->setAnimationCompletedCallback(nullptr);
    std::function<void()> callback;
    callback.swap(m_callback);
    if (callback)
        callback();
    // Removed at the next step of the actions, not from inside the timeline's own callback.
    runAction(engine::RemoveSelf::create());
}
