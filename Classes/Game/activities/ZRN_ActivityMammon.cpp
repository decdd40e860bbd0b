/*
 * Presents the god-of-wealth event through its controller, looked up anew for each question so
 * that nothing here holds on to it. The banner depends on the event's status, the red dot on
 * offerings left and funds, and the pane is built without asking.
 */
#include "activities/ZRN_ActivityMammon.h"

#include "activities/ZRN_ActivityMammonEntrance.h"
#include "activities/ZRN_ActivityLayerMammon.h"
#include "activities/ZRN_FunctionMammon.h"
#include "player/ZRN_RoleData.h"

ZRN_ActivityMammon::ZRN_ActivityMammon() : ZRN_ActivityBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityMammon> ZRN_ActivityMammon::create()
{
    return createActivity<ZRN_ActivityMammon>();
}

ZRN_FunctionMammon* ZRN_ActivityMammon::controller()
{
    return functionOf<ZRN_FunctionMammon>(ZRN_FunctionMammon::kFunctionType);
}

engine::Node* ZRN_ActivityMammon::createEntrance()
{
    const ZRN_FunctionMammon* function = controller();
    if (!function || !function->getStatus())
        return nullptr;
    ZRN_ActivityMammonEntrance* banner = ZRN_ActivityMammonEntrance::create();
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivityMammon::createActivityWnd()
{
    return ZRN_ActivityLayerMammon::create();
}

bool ZRN_ActivityMammon::actived()
{
    const ZRN_FunctionMammon* function = controller();
    if (!function || function->getLeftTime() == 0 || !ZRN_RoleData::hasInstance())
        return false;
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // The first term is widened before adding, so the sum is done in 64 bits: 4,000,000,000 +
    // 500,000,000 stays 4,500,000,000 instead of wrapping at 32 bits.
    return uint64_t{role->getGold()} + role->getGoldBonus() >= function->getCost();
}
