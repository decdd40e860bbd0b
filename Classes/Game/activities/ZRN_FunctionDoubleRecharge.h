#pragma once

#include <cstdint>

#include "framework/functions/ZRN_Function.h"

// The controller of the double recharge (function type 317): the server's push says whether
// recharges count double now. It has no window, no entrance and sends nothing; the activity
// centre shows it as activity 10016 while the push says so.
//
//   19906 (push) u8 flag (non-zero: on); both flags take it
class ZRN_FunctionDoubleRecharge : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 317;
    static constexpr uint16_t kStatePush = 19906;

    ZRN_FunctionDoubleRecharge();
    ~ZRN_FunctionDoubleRecharge() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The reset-recharge flag: whether the activity runs.
    bool activated() override;

    virtual bool getIsResetRecharge() const { return m_bIsResetRecharge; }
    virtual void setIsResetRecharge(bool on) { m_bIsResetRecharge = on; }
    // The banner's red dot: set by each push that turns it on, cleared when the pane is opened.
    virtual bool getIsActived() const { return m_bIsActived; }
    virtual void setIsActived(bool actived) { m_bIsActived = actived; }

private:
    bool m_bIsResetRecharge = false;
    bool m_bIsActived = false;
};
