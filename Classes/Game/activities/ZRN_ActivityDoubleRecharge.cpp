/*
 * Supplies ZRN_ActivityFlagBasic with the double recharge's id, banner and pane; that base decides
 * when a banner is made and when the red dot is cleared.
 */
#include "activities/ZRN_ActivityDoubleRecharge.h"

#include "activities/ZRN_ActivityDoubleRechargeEntrance.h"
#include "activities/ZRN_ActivityLayerDoubleRecharge.h"

ZRN_ActivityDoubleRecharge::ZRN_ActivityDoubleRecharge() : ZRN_ActivityFlagBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityDoubleRecharge> ZRN_ActivityDoubleRecharge::create()
{
    return createActivity<ZRN_ActivityDoubleRecharge>();
}

ZRN_ActivityNodeEntranceNew* ZRN_ActivityDoubleRecharge::newBanner() const
{
    return ZRN_ActivityDoubleRechargeEntrance::create();
}

engine::Node* ZRN_ActivityDoubleRecharge::newPane() const
{
    return ZRN_ActivityLayerDoubleRecharge::create();
}
