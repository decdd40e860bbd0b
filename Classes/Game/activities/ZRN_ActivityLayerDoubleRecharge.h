#pragma once

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "ui/Control.h"

namespace engine
{
class Label;
} // namespace engine

// The double recharge's pane in the activity centre: its description (from the layout) and
// a button to the recharge function (304), which the function manager answers.
//
// Layout "res/activity_layer_chongzhifanbei.ccbi":
//   m_pLabelDes  label, the description
//   control button, "onRechargeClick"
class ZRN_ActivityLayerDoubleRecharge : public ZRN_FunctionWindow
{
public:
    static constexpr int kRechargeFunction = 304;

    static ZRN_ActivityLayerDoubleRecharge* create();
    ~ZRN_ActivityLayerDoubleRecharge() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // Enters the recharge function on the next frame.
    void onRechargeClick(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_ActivityLayerDoubleRecharge();

private:
    engine::RefPtr<engine::Label> m_pLabelDes;
};
