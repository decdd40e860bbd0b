#pragma once

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "ui/Control.h"

namespace engine
{
class Label;
} // namespace engine

// The recruit discount's pane in the activity centre: the time left of the recruit box's
// discount, counted down every second (never below zero), and a button to the recruit window.
//
// Layout "res/activity_layer_zhaomuzhekou.ccbi":
//   m_pLabelTime  label, the time left
//   m_pLabelDJS   label, its caption
//   control button, "onGotoZhaomuClick"
class ZRN_ActivityLayerToyDiscount : public ZRN_FunctionWindow
{
public:
    static ZRN_ActivityLayerToyDiscount* create();
    ~ZRN_ActivityLayerToyDiscount() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void updateTime(float dt);
    // Enters the recruit function (203) on the next frame.
    void onGotoZhaomuClick(engine::Ref* sender, engine::ControlEvent event);

    engine::Label* getTimeLabel() const { return m_pLabelTime.get(); }

protected:
    ZRN_ActivityLayerToyDiscount();

private:
    engine::RefPtr<engine::Label> m_pLabelTime;
    engine::RefPtr<engine::Label> m_pLabelDJS;
};
