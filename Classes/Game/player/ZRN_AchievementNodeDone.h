#pragma once

#include <functional>

#include "player/ZRN_TaskNodeAchievementUnit.h"

// The toast that announces a completed achievement: its name, "奖励:" with the rewards, and
// the icon. When its layout timeline ends it runs its end callback and leaves its parent on
// the next frame.
//
// Layout "res/task_achievement_node_active.ccbi", with the members of the achievement row.
class ZRN_AchievementNodeDone : public ZRN_TaskNodeAchievementUnit
{
public:
    static constexpr const char* kLayout = "res/task_achievement_node_active.ccbi";
    static constexpr int kSound = 13;

    static ZRN_AchievementNodeDone* create();

    void onResetWnd() override;
    void onEnter() override;
    void setEndCallback(std::function<void()> callback) { m_endCallback = std::move(callback); }
    void onOver();

protected:
    ZRN_AchievementNodeDone();

private:
    std::function<void()> m_endCallback;
};
