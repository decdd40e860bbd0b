#pragma once

#include "activities/ZRN_OneTimeGift.h"

// The controller of the first-recharge gift (function type 316): claimable once the player
// has recharged for the first time, loaded once per login. Its entrance shows on the home
// screen while the gift is pending or claimable; its window opens over the current function
// window and leads to the recharge while nothing was recharged.
//
//   19901 request  (empty)                                 -> 19902
//   19902 reply    u8 status, u16 n, n mail reward blocks
//   19903 request  (empty), the claim                      -> 19904
//   19904 reply    u8 result (1 claimed)
class ZRN_FunctionFirstRecharge : public ZRN_OneTimeGift
{
public:
    static constexpr int kFunctionType = 316;
    static constexpr int kInfo = 19901;
    static constexpr int kInfoReply = 19902;
    static constexpr int kClaim = 19903;
    static constexpr int kClaimReply = 19904;

    ZRN_FunctionFirstRecharge();
    ~ZRN_FunctionFirstRecharge() override;

    // The function manager's first-recharge controller, or null.
    static ZRN_FunctionFirstRecharge* getInstance();

    ZRN_Window* createMainWindow(void* data) override;
    // Null unless the gift is pending or claimable and the function open for the player.
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onLoading() override;

    void SendFirstRechargeInfo();
    void SendGetRewardEnter();

protected:
    // u8 status
    bool readInfoHead(ZRN_MsgBuffer& body) override;
    ZRN_GiftRewardData* createRecord() const override;
};
