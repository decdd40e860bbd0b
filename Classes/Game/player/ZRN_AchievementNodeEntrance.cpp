/*
 * Shows or hides the red dot of the achievement entrance. The state is not stored here: creation,
 * a window reset and each registered message all lead to refresh(), which asks the task function
 * anew.
 */
#include "player/ZRN_AchievementNodeEntrance.h"

#include "player/ZRN_FunctionTask.h"

ZRN_AchievementNodeEntrance::ZRN_AchievementNodeEntrance()
{
    for (int number : {20104, 20105, 20107, 20108})
        msgRegister(number);
}

ZRN_AchievementNodeEntrance* ZRN_AchievementNodeEntrance::create(ZRN_Function* achievement, ZRN_FunctionTask* tasks)
{
    auto* entrance = new ZRN_AchievementNodeEntrance();
    entrance->setFunctionInterface(achievement);
    // Held as a plain pointer, so the task function has to outlive the entrance.
    entrance->m_pTasks = tasks;
    ZRN_AchievementNodeEntrance* made = initialised(entrance);
    if (made)
        made->refresh();
    return made;
}

void ZRN_AchievementNodeEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    refresh();
}

void ZRN_AchievementNodeEntrance::refresh()
{
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(m_pTasks && m_pTasks->hasRewardAchievement());
}

// Number and body are not looked at; a message is only the signal to ask again.
void ZRN_AchievementNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    refresh();
}
