#pragma once

#include "activities/ZRN_OneTimeGiftLayer.h"

namespace engine
{
class Label;
} // namespace engine
class ZRN_FunctionCrlq;

// The next-day gift's window (function 309), pushed over the current function window: the
// gift's first three rewards, "%s后可领取" counting down to the start time, and the claim
// button, enabled only while the gift is claimable. The server clock is looked at every
// second until then; at the start time a pending gift becomes claimable, never a claimed one.
//
// Layout "res/activity_layer_crlb.ccbi": the members of ZRN_OneTimeGiftLayer, and
//   m_pLabelTime    label
//
// Messages (after the controller): 10169 and 10171 remove the loading overlay and redraw;
// 10171 with result 1 shows the rewards as a child pop-up and greys the button.
class ZRN_ActivityLayerCrlq : public ZRN_OneTimeGiftLayer
{
public:
    static constexpr const char* kLayout = "res/activity_layer_crlb.ccbi";

    // Null for a controller that is not the next-day gift's.
    static ZRN_ActivityLayerCrlq* create(ZRN_FunctionCrlq* function);
    ~ZRN_ActivityLayerCrlq() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onLingquClick(engine::Ref* sender, engine::ControlEvent event) override;

    void updateTime(float dt);
    engine::Label* getTimeLabel() const { return m_pLabelTime.get(); }
    bool isCounting() const;

protected:
    ZRN_ActivityLayerCrlq();
    ZRN_OneTimeGift* gift() const override;

private:
    ZRN_FunctionCrlq* controller() const;
    void startCounting();

    engine::RefPtr<engine::Label> m_pLabelTime;
};
