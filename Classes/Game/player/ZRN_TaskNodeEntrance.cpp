/*
 * Shows the entrance's flag while a daily task or an activity box can be claimed, judged anew at
 * each onResetWnd.
 */
#include "player/ZRN_TaskNodeEntrance.h"

#include "player/ZRN_FunctionTask.h"

ZRN_TaskNodeEntrance::ZRN_TaskNodeEntrance()
{
    msgRegister(20108);
}

ZRN_TaskNodeEntrance* ZRN_TaskNodeEntrance::create(ZRN_FunctionTask* function)
{
    auto* entrance = new ZRN_TaskNodeEntrance();
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

void ZRN_TaskNodeEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    // A missing function, or one of another type, gives null here and hides the flag.
    auto* tasks = dynamic_cast<ZRN_FunctionTask*>(m_pTargetFunction);
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(tasks && (tasks->hasDailyReward() || tasks->hasActiveReward()));
}

void ZRN_TaskNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}
