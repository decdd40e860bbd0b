#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "base/Types.h"
#include "framework/functions/ZRN_Function.h"
#include "player/ZRN_NodeListSource.h"
#include "player/ZRN_TaskData.h"

class ZRN_AchievementNodeDone;

// The controller of the tasks (function type 402). It keeps the client's copy of the server's
// five task lists and the day's activity points, claims rewards and announces completed
// achievements with a toast, one at a time. The achievement function (2206) shows the
// achievements kept here.
//
//   20103 request  (empty)                                   loading; awaits 20104
//   20104 reply    5 x [u16 n, n task records], u16 points  lists 1..5
//   20105 request  u8 op (2 = claim), u32 task id            awaits 20106
//   20106 reply    u8 list, u32 task id, u8 status, u16 n, n reward views
//   20107 reply    u8 error code (the windows show it)
//   20102 push     u16 activity points
//   20108 push     u8 list, u16 n, n records (added or changed), u16 m, m records (removed)
class ZRN_FunctionTask : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 402;
    static constexpr uint8_t kOpClaim = 2;

    // List numbers.
    enum List : uint8_t
    {
        kListOther = 1,
        kListDaily = 2,
        kListAchievement = 3,
        kListActive = 4,
        kListWeekly = 5,
    };
    using Tasks = engine::RefVector<ZRN_TaskData>;
    using Source = ZRN_NodeListSource<ZRN_TaskData>;

    ZRN_FunctionTask();
    ~ZRN_FunctionTask() override;

    // Whether the function manager holds this task function.
    static bool isRegistered(const ZRN_Function* function);

    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onDestroy() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    bool activated() override { return hasDailyReward() || hasActiveReward(); }
    virtual engine::Node* createAchievementEntrance(ZRN_Function* achievement);
    virtual ZRN_Window* createAchievementMain();
    virtual uint16_t getActivePoint() const { return m_nActivePoint; }

    Source* getDailyTaskDataSource() { return &m_dailySource; }
    Source* getWeekTaskDataSource() { return &m_weekSource; }
    // List 1..5; null for any other number.
    Tasks* getList(uint8_t list);
    const Tasks& getActiveTasks() const { return m_lists[kListActive - 1]; }
    ZRN_TaskData* getActiveTaskByID(uint32_t id) const;

    bool hasDailyReward() const { return hasClaimable(kListDaily); }
    bool hasActiveReward() const { return getCanReceiveActiveBox(); }
    bool getCanReceiveActiveBox() const { return hasClaimable(kListActive); }
    bool getCanReceiveWeekReward() const { return hasClaimable(kListWeekly); }
    bool hasRewardAchievement() const { return hasClaimable(kListAchievement); }
    bool hasRewardTask() const;

    void getUncomplateAchievement(Tasks& out) const;
    void getComplateAchievement(Tasks& out) const;
    void getAllAchievement(Tasks& out) const;

    // Claimed tasks first, then those in progress, then the claimable ones (the windows show
    // the last element at the top); within a status by weight, then by greater id. The list
    // of activity boxes keeps the server's order.
    void sort(Tasks& list);
    void sortDailyTask() { sort(m_lists[kListDaily - 1]); }
    void sortWeekTask() { sort(m_lists[kListWeekly - 1]); }
    // Claimable last; then in progress (and unknown statuses); claimed first; claimable by
    // greater id. The achievement window's order.
    static void sortAchievements(Tasks& list);

    bool send_task_operat(uint8_t op, uint32_t id);
    // Enters the function a task is fulfilled in, replacing the current function window. For
    // the campaign the param's low byte is its default mode; the campaign without a param
    // is not entered.
    using ZRN_Function::enter;
    void enter(int functionType, void* param);
    void updateStatus(Tasks& list, uint32_t id, uint8_t status);

    void onAchievementComplate(ZRN_TaskData* task);
    void goFireComplateShow();
    void fireAchievementShowCallBack();
    std::size_t getPendingToastCount() const { return m_pendingToasts.size(); }
    bool isToastShowing() const { return m_bToastShowing; }

    engine::Node* createDailyTask(ZRN_TaskData* task, int index);
    engine::Node* createWeekTask(ZRN_TaskData* task, int index);
    void resetDailyTask(engine::Node* node, ZRN_TaskData* task, int index);

private:
    void recv_get_task_info(ZRN_MsgBuffer* body);
    void recv_task_operat(ZRN_MsgBuffer* body);
    void recv_task_change(ZRN_MsgBuffer* body);
    void recv_task_update_active_point(ZRN_MsgBuffer* body);
    bool hasClaimable(uint8_t list) const;
    static ZRN_TaskData* findTask(const Tasks& list, uint32_t id);
    // Shows the loading overlay and claims the task.
    void claim(uint32_t id);

    engine::Size m_dailyCellSize;
    Source m_dailySource;
    engine::Size m_weekCellSize;
    Source m_weekSource;
    engine::RefVector<ZRN_AchievementNodeDone> m_pendingToasts;
    bool m_bToastShowing = false;
    Tasks m_lists[5];
    uint16_t m_nActivePoint = 0;
};
