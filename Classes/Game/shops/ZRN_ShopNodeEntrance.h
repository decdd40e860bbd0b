#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

// A function entrance for the shops, with the bar-button look: pressing keeps the normal
// picture and its menu swallows the touches. Clicking enters the bound function. The home
// screen enters the shop hub through its building instead.
//
// Layout: that of ZRN_FunctionEntrance.
class ZRN_ShopNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_ShopNodeEntrance* create(ZRN_Function* function);

    void onFinishedInitialize() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The shop page the entrance stands for (1 at first); kept only.
    void setDirectShop(int page) { m_nDirectShop = page; }
    int getDirectShop() const { return m_nDirectShop; }

protected:
    ZRN_ShopNodeEntrance() = default;

private:
    int m_nDirectShop = 1;
};
