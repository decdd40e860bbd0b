/*
 * Connects the break-egg controller to the activity centre: the controller's status decides
 * whether a banner is made, and the player's hammers decide its red dot. The controller is looked
 * up on each use and not stored, so no pointer to it can go stale here.
 */
#include "activities/ZRN_ActivityBreakEgg.h"

#include "activities/ZRN_ActivityBreakEggEntrance.h"
#include "activities/ZRN_ActivityLayerBreakEgg.h"
#include "activities/ZRN_FunctionBreakEgg.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "items/ZRN_ItemDataCenter.h"

ZRN_ActivityBreakEgg::ZRN_ActivityBreakEgg() : ZRN_ActivityBasic(kActivityId) {}

std::shared_ptr<ZRN_ActivityBreakEgg> ZRN_ActivityBreakEgg::create()
{
    // The base class template calls the protected constructor, which is why the header names the
    // base as a friend.
    return createActivity<ZRN_ActivityBreakEgg>();
}

ZRN_FunctionBreakEgg* ZRN_ActivityBreakEgg::controller()
{
    return functionOf<ZRN_FunctionBreakEgg>(ZRN_FunctionBreakEgg::kFunctionType);
}

engine::Node* ZRN_ActivityBreakEgg::createEntrance()
{
    const ZRN_FunctionBreakEgg* function = controller();
    // A missing controller counts the same as a closed event.
    if (!function || !function->getStatus())
        return nullptr;
    ZRN_ActivityBreakEggEntrance* banner = ZRN_ActivityBreakEggEntrance::create();
    if (banner)
        reset(banner);
    return banner;
}

engine::Node* ZRN_ActivityBreakEgg::createActivityWnd()
{
    return ZRN_ActivityLayerBreakEgg::create();
}

bool ZRN_ActivityBreakEgg::actived()
{
    // A hammer in the materials container.
    const uint16_t hammer = ZRN_DataConfigure::getInstance()->getItemHammerID();
    return ZRN_ItemDataCenter::getInstance()->getItemCountByTid(19, hammer) > 0;
}
