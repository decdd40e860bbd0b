#pragma once

#include "player/ZRN_NodeHoverEntry.h"

// The VIP gift's hanging icon (function 303): the level gate, and the flag m_pNodeFlag2 once
// the VIP gift shop has a pack the role can buy. It looks again after every shop purchase
// reply (10705); the flag, hidden when the icon is built, is only ever shown here.
class ZRN_VipGiftEntry : public ZRN_NodeHoverEntry
{
public:
    // Null unless the function is the VIP gift's controller.
    static ZRN_VipGiftEntry* create(ZRN_Function* function);
    ~ZRN_VipGiftEntry() override;

    // Keeps only a ZRN_FunctionVipGift.
    bool setFunctionInterface(ZRN_Function* function) override;
    // The hanging icon's reset, then the flag when a pack can be bought.
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

private:
    ZRN_VipGiftEntry();
};
