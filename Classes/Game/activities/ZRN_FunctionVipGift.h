#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_MailReward;
class ZRN_RewardData;

// The controller of the VIP gifts (function type 303): the daily VIP reward, bought once a
// day at a discounted gold price. The VIP packs are goods of shop 10002, whose bought counts
// the shop hub keeps.
//
//   11013 request (empty)                      loading; awaits 11014
//   11014 reply   u8 bought today (0 not yet), mail reward block, u32 full price, u32 price
//   11015 request (empty)                      awaits 11016
//   11016 reply   u8 result: 0 bought, 1 already claimed, 2 no gift to claim, 3 gold short
class ZRN_FunctionVipGift : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 303;
    static constexpr uint16_t kInfoRequest = 11013;
    static constexpr uint16_t kInfoReply = 11014;
    static constexpr uint16_t kDrawRequest = 11015;
    static constexpr uint16_t kDrawReply = 11016;
    static constexpr uint8_t kDrawBought = 0;

    ZRN_FunctionVipGift();
    ~ZRN_FunctionVipGift() override;

    void onLoading() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // Whether today's daily reward can still be bought.
    virtual bool getReceived() const { return m_bReceived; }
    virtual uint32_t getOriginPrice() const { return m_nOriginPrice; }
    virtual uint32_t getPrice() const { return m_nPrice; }
    const ZRN_MailReward* getMailReward() const { return m_pReward.get(); }

    static bool sendDailyVipInfo();
    static bool sendDailyVipDraw();
    // Appends the daily reward's items, then its partners; true when `list` is not empty then.
    bool GetRewards(engine::RefVector<ZRN_RewardData>& list) const;

private:
    void recvDailyVipInfo(ZRN_MsgBuffer* body);
    void recvDailyVipDraw(ZRN_MsgBuffer* body);

    bool m_bReceived = false;
    uint32_t m_nOriginPrice = 0;
    uint32_t m_nPrice = 0;
    engine::RefPtr<ZRN_MailReward> m_pReward;
};
