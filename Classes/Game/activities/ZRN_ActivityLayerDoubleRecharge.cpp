/*
 * Binds a layout's description label and button by name, outlines the label once the layout has
 * loaded, and turns a button press into an entry into the recharge function. The pane holds no
 * state of its own beyond the label.
 */
#include "activities/ZRN_ActivityLayerDoubleRecharge.h"

#include "actions/CallFunc.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "ui/Label.h"

ZRN_ActivityLayerDoubleRecharge::ZRN_ActivityLayerDoubleRecharge()
{
    m_szResPath = "res/activity_layer_chongzhifanbei.ccbi";
}

ZRN_ActivityLayerDoubleRecharge::~ZRN_ActivityLayerDoubleRecharge() = default;

ZRN_ActivityLayerDoubleRecharge* ZRN_ActivityLayerDoubleRecharge::create()
{
    return initialised(new ZRN_ActivityLayerDoubleRecharge());
}

bool ZRN_ActivityLayerDoubleRecharge::doAssignCCBMember(engine::Ref* target, const char* memberName,
                                                        engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes);
    return false;
}

engine::ControlHandler ZRN_ActivityLayerDoubleRecharge::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerDoubleRecharge, onRechargeClick);
    return nullptr;
}

void ZRN_ActivityLayerDoubleRecharge::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelDes.get(), 0, 2);
}

void ZRN_ActivityLayerDoubleRecharge::onResetWnd() {}

void ZRN_ActivityLayerDoubleRecharge::onRechargeClick(engine::Ref*, engine::ControlEvent)
{
    // The entry is wrapped in an action so that it runs when actions are next stepped, not inside
    // the button's own event callback.
    runAction(engine::CallFunc::create([this] {
        // This reference lasts until the lambda returns, so the pane stays valid even if entering
        // the function releases the last other reference to it.
        engine::RefPtr<ZRN_ActivityLayerDoubleRecharge> keep(this);
        ZRN_FunctionManager::getInstance()->enterFunction(kRechargeFunction, this, nullptr, nullptr, true);
    }));
}
