#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionTask;

// The achievement function's entrance, bound to the achievement function; its red dot shows a
// claimable achievement of the task function. Refreshes on 20104, 20105, 20107 and 20108.
class ZRN_AchievementNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_AchievementNodeEntrance* create(ZRN_Function* achievement, ZRN_FunctionTask* tasks);

    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void refresh();

protected:
    ZRN_AchievementNodeEntrance();

private:
    ZRN_FunctionTask* m_pTasks = nullptr;
};
