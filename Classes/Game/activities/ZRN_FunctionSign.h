#pragma once

#include <cstdint>
#include <vector>

#include "activities/ZRN_DayRewardList.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_MailReward;

// The controller of the daily sign-in (function type 301): the month's calendar, loaded once
// per login, with one reward, one VIP double byte and one status per day (index 0 is day 1).
// A double byte's bit 7 doubles the day's reward for players from the VIP level in bits 0-6.
// Status: 0 not signed, 1 no mark, 2 can be signed now, 3 signed. A day exists only while
// all three lists hold it. Its main window is the calendar, reached by the home hanging icon
// and as the pane of the sign-in activity.
//
//   10139 request  (empty)
//   10140 reply    u16 n, n mail reward blocks; u16 m, m x u8 VIP double; u16 k, k x u8 status
//   10162 request  u8 day (1-based)
//   10163 reply    u8 result (1 signed); when 1: u8 day, u8 new status
class ZRN_FunctionSign : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 301;
    static constexpr int kListRequest = 10139;
    static constexpr int kListReply = 10140;
    static constexpr int kSignRequest = 10162;
    static constexpr int kSignReply = 10163;
    static constexpr uint8_t kDoubleBit = 0x80;
    static constexpr uint8_t kVipMask = 0x7f;

    ZRN_FunctionSign();
    ~ZRN_FunctionSign() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    virtual void send_roleLogin_reward();
    virtual void send_role_sign_reward(uint8_t day);
    void recv_roleLogin_reward(ZRN_MsgBuffer* body);
    void recv_role_sign_reward(ZRN_MsgBuffer* body);

    // The day's reward with its status, double flag and VIP level needed; null beyond any of
    // the three lists.
    ZRN_MailReward* getReawrdByIndex(size_t index, uint8_t& status, bool& doubled, uint8_t& vipLevel) const;
    // The days every list holds.
    size_t getDayCount() const;
    // Some day can be signed now: the red dot.
    bool signable() const;
    bool ishow() const;
    size_t getVisibleIndex() const;

private:
    ZRN_DayRewardList m_days;
    std::vector<uint8_t> m_vDouble;
};
