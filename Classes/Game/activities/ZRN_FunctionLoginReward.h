#pragma once

#include <cstdint>

#include "activities/ZRN_DayRewardList.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_MailReward;

// The controller of the cumulative login reward (function type 30201): one reward and one
// status per login day (index 0 is day 1), loaded once per login. Status 2 can be claimed
// now, 3 claimed, others not claimable. It has no entrance and no window of its own: the
// login gift of the activity centre shows it.
//
//   10164 request  (empty)
//   10165 reply    u16 n, n mail reward blocks; u16 k, k x u8 status
//   10166 request  u8 day (1-based)
//   10167 reply    u8 result (1 claimed); when 1: u8 day, u8 new status
class ZRN_FunctionLoginReward : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 30201;
    static constexpr int kListRequest = 10164;
    static constexpr int kListReply = 10165;
    static constexpr int kDrawRequest = 10166;
    static constexpr int kDrawReply = 10167;

    ZRN_FunctionLoginReward();
    ~ZRN_FunctionLoginReward() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual void send_role_login_reward_info();
    virtual void send_role_draw_login_reward(uint8_t day);
    void recv_role_login_reward_info(ZRN_MsgBuffer* body);
    void recv_role_draw_login_reward(ZRN_MsgBuffer* body);

    size_t getRewardCount() const { return m_days.getRewardCount(); }
    // The day's reward and status; null beyond either list.
    ZRN_MailReward* getReawrdByIndex(size_t index, uint8_t& status) const;
    // Some day can be claimed now: the red dot.
    bool drawable() const;
    bool isshow() const;
    size_t getVisibleIndex() const;

private:
    ZRN_DayRewardList m_days;
};
