#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_DinnerData;

// The controller of the meal-time energy (function type 405): the meal periods the server
// sent, in message order. It has no window or entrance of its own; the activity centre shows
// it as activity 10006. Whether a period is open is decided against the server clock.
//
// Messages:
//   11943 periods: empty                       -> 11944 u16 n, n periods (ZRN_DinnerData)
//   10126 take: u8 what (1 energy, 2 vigour)   -> 10127 u8 result (1 taken); on 1: u8 period
//                                                 type, u8 what
class ZRN_FunctionDinner : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 405;
    static constexpr uint16_t kInfoRequest = 11943;
    static constexpr uint16_t kInfoReply = 11944;
    static constexpr uint16_t kTakeRequest = 10126;
    static constexpr uint16_t kTakeReply = 10127;
    static constexpr uint8_t kTakeEnergy = 1;
    static constexpr uint8_t kTakeVigour = 2;

    ZRN_FunctionDinner();
    ~ZRN_FunctionDinner() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    bool SendActivityEnergy();
    bool SendRoleGetEnery();
    bool SendRoleGetJingLi();

    const engine::RefVector<ZRN_DinnerData>& getDinnerList() const { return m_vDinner; }
    // The first period, in list order, open at that server-clock time; null when none is.
    ZRN_DinnerData* getOpenDinner(uint32_t now) const;

private:
    void RecvActivityEnergy(ZRN_MsgBuffer* body);
    void RecvRoleGetEnery(ZRN_MsgBuffer* body);
    bool sendTake(uint8_t what);

    engine::RefVector<ZRN_DinnerData> m_vDinner;
};
