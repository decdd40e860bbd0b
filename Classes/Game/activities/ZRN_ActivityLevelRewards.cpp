/*
 * Binds one gift type to the activity centre: the constructor gives the base the activity id and
 * the role-level type, the pane and banner are made on request, and the red dot asks the gift
 * controller about that stored type.
 */
#include "activities/ZRN_ActivityLevelRewards.h"

#include "activities/ZRN_ActivityLevelNodeEntrance.h"
#include "activities/ZRN_ActivityLayerLevelRewards.h"
#include "activities/ZRN_DailyRewrdInfo.h"
#include "activities/ZRN_FunctionGift.h"

ZRN_ActivityLevelRewards::ZRN_ActivityLevelRewards() : ZRN_ActivityGiftBasic(kActivityId, ZRN_FunctionGift::kRoleLevel) {}

std::shared_ptr<ZRN_ActivityLevelRewards> ZRN_ActivityLevelRewards::create()
{
    return createActivity<ZRN_ActivityLevelRewards>();
}

engine::Node* ZRN_ActivityLevelRewards::createActivityWnd()
{
    return ZRN_ActivityLayerLevelRewards::create();
}

bool ZRN_ActivityLevelRewards::actived()
{
    const ZRN_FunctionGift* gift = controller();
    // A null controller short-circuits the test, so the dot is simply off.
    return gift && gift->hasRewardByType(m_nGiftType);
}

ZRN_ActivityNodeEntranceNew* ZRN_ActivityLevelRewards::createBanner()
{
    return ZRN_ActivityLevelNodeEntrance::create();
}
