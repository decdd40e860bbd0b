/*
 * Shows a finished achievement and removes itself when its timeline ends. onResetWnd fills the row
 * from the task, onEnter hooks onOver to the end of the animation and plays the sound, and onOver
 * tells the owner and then schedules the removal.
 */
#include "player/ZRN_AchievementNodeDone.h"

#include "actions/CallFunc.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_SystemAudio.h"
#include "player/ZRN_TaskData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_AchievementNodeDone::ZRN_AchievementNodeDone()
{
    m_szResPath = kLayout;
}

ZRN_AchievementNodeDone* ZRN_AchievementNodeDone::create()
{
    return initialised(new ZRN_AchievementNodeDone());
}

void ZRN_AchievementNodeDone::onResetWnd()
{
    if (!m_pTask)
        return;
    if (m_pLabelName)
        m_pLabelName->setString(m_pTask->getTaskName());
    if (m_pLabelReward)
        m_pLabelReward->setString("奖励:" + getRewardString());
    NSGameHelper::setSpriteFrameWithPvrFile(m_pTaskIcon.get(), m_pTask->getTaskIcon().c_str());
}

void ZRN_AchievementNodeDone::onEnter()
{
    ZRN_TaskNodeAchievementUnit::onEnter();
    if (engine::AnimationManager* animation = getAnimationManager())
        animation->setAnimationCompletedCallback([this] { onOver(); });
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kSound, false);
}

void ZRN_AchievementNodeDone::onOver()
{
    // Unhooked first, so another end of the timeline cannot run the callback and the removal a
    // second time.
    if (engine::AnimationManager* animation = getAnimationManager())
        animation->setAnimationCompletedCallback(nullptr);
    // Runs a copy, so the callback may call setEndCallback on this node without destroying the
    // function that is being executed.
    std::function<void()> callback = m_endCallback;
    if (callback)
        callback();
    // Leaves on the next frame, as an action of its own: nothing outlives it.
    runAction(engine::CallFunc::create([this] { popWindow(); }));
}
