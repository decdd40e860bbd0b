#pragma once

#include <cstdint>

#include "framework/functions/ZRN_Function.h"

// The controller of the recruit discount (function type 318): a flag that the recruit box
// reply (12008, read first by the recruit controller 203) sets from its first box's discount
// activity. It has no window, no entrance and sends nothing; the activity centre shows it as
// activity 10015 while the recruit box's discount runs.
//
//   12008 u16 n, n boxes (ZRN_ShopBoxInfo); with no box the flag stays as it was
class ZRN_FunctionToyDiscount : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 318;
    static constexpr uint16_t kBoxInfoReply = 12008;

    ZRN_FunctionToyDiscount();
    ~ZRN_FunctionToyDiscount() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The recruit controller's box has its discount activity on and its end still ahead of the
    // server clock.
    bool activated() override;

    // The banner's red dot: set by each 12008, cleared when the pane is opened.
    virtual bool getIsActived() const { return m_bIsActived; }
    virtual void setIsActived(bool actived) { m_bIsActived = actived; }

private:
    bool m_bIsActived = false;
};
