/*
 * Shows one welfare activity as a tab and keeps its red dot current. Setting an activity fills in
 * the icon and name, then onResetWnd works out the dot; a claim reply repeats only that last step.
 */
#include "activities/ZRN_FuliNodeEntrance.h"

#include "activities/ZRN_AcitivityData.h"
#include "activities/ZRN_FunctionActivity.h"
#include "framework/windows/ZRN_MeasuredSize.h"

ZRN_FuliNodeEntrance::ZRN_FuliNodeEntrance()
{
    m_szResPath = "res/fuli_node_entrance.ccbi";
    msgRegister(ZRN_FunctionActivity::kDrawReply);
}

ZRN_FuliNodeEntrance::~ZRN_FuliNodeEntrance() = default;

ZRN_FuliNodeEntrance* ZRN_FuliNodeEntrance::create()
{
    return initialised(new ZRN_FuliNodeEntrance());
}

engine::Size ZRN_FuliNodeEntrance::getNodeSize()
{
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_FuliNodeEntrance::create(); },
                       [](ZRN_FuliNodeEntrance* tab) { return tab->m_pNodeSize.get(); });
}

void ZRN_FuliNodeEntrance::setActivityData(ZRN_AcitivityData* activity)
{
    m_pActivityData = activity;
    // With null the previous icon and name stay, but the reset below still turns the dot off.
    if (activity)
    {
        setIcon(activity->getIconRes());
        setActivityName(activity->getActivityName());
    }
    onResetWnd();
}

void ZRN_FuliNodeEntrance::onResetWnd()
{
    const ZRN_AcitivityData* activity = m_pActivityData.get();
    active(activity && !ZRN_AcitivityData::isExchangeType(activity->getActivityType()) && activity->actived());
}

void ZRN_FuliNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    // Number and body are not needed: the dot is worked out from the retained record, which the
    // controller has already updated from the same reply.
    onResetWnd();
}
