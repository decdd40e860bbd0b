#pragma once

#include "activities/ZRN_OneTimeGiftLayer.h"

class ZRN_FunctionFirstRecharge;

// The first-recharge gift's window (function 316), pushed over the current function window:
// the gift's first three rewards and one button, "前往充值" while nothing was recharged (it
// enters the recharge function), "领取" once the gift can be claimed, greyed "已领取" after.
// It takes the controller of type 316 when its layout has loaded.
//
// Layout "res/activity_layer_firstrecharge.ccbi": the members of ZRN_OneTimeGiftLayer.
//
// Messages (after the controller): 19902 and 19904 remove the loading overlay and redraw;
// 19904 with result 1 shows the rewards on the detail layer and greys the button.
class ZRN_ActivityLayerFirstRecharge : public ZRN_OneTimeGiftLayer
{
public:
    static constexpr const char* kLayout = "res/activity_layer_firstrecharge.ccbi";

    static ZRN_ActivityLayerFirstRecharge* create();
    ~ZRN_ActivityLayerFirstRecharge() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onLingquClick(engine::Ref* sender, engine::ControlEvent event) override;

protected:
    ZRN_ActivityLayerFirstRecharge();
    ZRN_OneTimeGift* gift() const override;

private:
    ZRN_FunctionFirstRecharge* controller() const;
};
