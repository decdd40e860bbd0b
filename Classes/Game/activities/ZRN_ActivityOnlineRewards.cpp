/*
 * Binds the online-time gift group to its activity id, pane and banner. The base class is given
 * the group type, and the red dot asks the group for its claimable tiers.
 */
#include "activities/ZRN_ActivityOnlineRewards.h"

#include "activities/ZRN_ActivityOnlineNodeEntrance.h"
#include "activities/ZRN_ActivityLayerOnlineRewards.h"
#include "activities/ZRN_DailyRewrdInfo.h"
#include "activities/ZRN_FunctionGift.h"

ZRN_ActivityOnlineRewards::ZRN_ActivityOnlineRewards() : ZRN_ActivityGiftBasic(kActivityId, ZRN_FunctionGift::kOnlineTime) {}

std::shared_ptr<ZRN_ActivityOnlineRewards> ZRN_ActivityOnlineRewards::create()
{
    return createActivity<ZRN_ActivityOnlineRewards>();
}

engine::Node* ZRN_ActivityOnlineRewards::createActivityWnd()
{
    return ZRN_ActivityLayerOnlineRewards::create();
}

bool ZRN_ActivityOnlineRewards::actived()
{
    // Without a group there is no dot. The count is worked out anew on each call, so the dot can
    // come on as online time passes.
    const ZRN_DailyRewrdInfo* held = group();
    return held && held->getEnableCount() > 0;
}

ZRN_ActivityNodeEntranceNew* ZRN_ActivityOnlineRewards::createBanner()
{
    return ZRN_ActivityOnlineNodeEntrance::create();
}
