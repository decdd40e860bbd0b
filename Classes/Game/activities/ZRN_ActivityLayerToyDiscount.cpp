/*
 * Counts down to the end time of the toy function's shop box and offers a button that enters that
 * function. onFinishedInitialize looks the controller up once and keeps it in m_pTargetFunction,
 * and updateTime reads the box from it again on each tick, so a box that arrives or changes later
 * is picked up.
 */
#include "activities/ZRN_ActivityLayerToyDiscount.h"

#include <algorithm>

#include "actions/CallFunc.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/NSGameHelper.h"
#include "shops/ZRN_FunctionToy.h"
#include "shops/ZRN_ShopBoxInfo.h"
#include "ui/Label.h"

namespace
{
constexpr NSGameHelper::LabelOutLineColor kOutline = 0;
constexpr uint8_t kOutlineWidth = 2;
} // namespace

ZRN_ActivityLayerToyDiscount::ZRN_ActivityLayerToyDiscount()
{
    m_szResPath = "res/activity_layer_zhaomuzhekou.ccbi";
}

ZRN_ActivityLayerToyDiscount::~ZRN_ActivityLayerToyDiscount() = default;

ZRN_ActivityLayerToyDiscount* ZRN_ActivityLayerToyDiscount::create()
{
    return initialised(new ZRN_ActivityLayerToyDiscount());
}

bool ZRN_ActivityLayerToyDiscount::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTime);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDJS);
    return false;
}

engine::ControlHandler ZRN_ActivityLayerToyDiscount::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerToyDiscount, onGotoZhaomuClick);
    return nullptr;
}

void ZRN_ActivityLayerToyDiscount::onFinishedInitialize()
{
    // A failed lookup is tolerated: updateTime casts the pointer on every tick and simply leaves
    // the label alone.
    if (ZRN_FunctionManager::isAlive())
        m_pTargetFunction = ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionToy::kFunctionType);
    NSGameHelper::setLabelOutLineColor(m_pLabelTime.get(), kOutline, kOutlineWidth);
    NSGameHelper::setLabelOutLineColor(m_pLabelDJS.get(), kOutline, kOutlineWidth);
    schedule(ENGINE_SCHEDULE_SELECTOR(ZRN_ActivityLayerToyDiscount::updateTime), 1.0f);
    // Fills the label immediately instead of leaving the layout's text for the first second. The
    // elapsed time passed in is ignored.
    updateTime(0.f);
}

// Has nothing to redraw, because the countdown is written by the timer.
void ZRN_ActivityLayerToyDiscount::onResetWnd() {}

void ZRN_ActivityLayerToyDiscount::updateTime(float)
{
    const auto* toy = dynamic_cast<ZRN_FunctionToy*>(m_pTargetFunction);
    const ZRN_ShopBoxInfo* box = toy ? toy->getShopBoxInfo() : nullptr;
    if (!box || !m_pLabelTime || !ZRN_ClientSocket::isAlive())
        return;
    // Both times are widened to signed 64 bits before subtracting, so an end already passed gives
    // a negative number. An end of 1000 at time 1030 gives -30, which is shown as 0.
    const int64_t left = static_cast<int64_t>(box->getEndtime()) -
                         static_cast<int64_t>(ZRN_ClientSocket::getInstance()->getServerTime());
    m_pLabelTime->setString(NSGameHelper::formatTimeStringDHMS(static_cast<int>(std::max<int64_t>(left, 0))));
}

void ZRN_ActivityLayerToyDiscount::onGotoZhaomuClick(engine::Ref*, engine::ControlEvent)
{
    // Entering the function is put into an action, so it runs from the action update and not
    // inside the button's own callback, where the button could be destroyed while still handling
    // the touch.
    runAction(engine::CallFunc::create([this] {
        // Holds a reference until the call returns, because entering another function may remove
        // this pane while it is still being used as an argument.
        engine::RefPtr<ZRN_ActivityLayerToyDiscount> keep(this);
        ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionToy::kFunctionType, this, nullptr, nullptr, true);
    }));
}
