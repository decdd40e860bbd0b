#pragma once

#include "activities/ZRN_ActivityLayerGiftRewards.h"

// The online gift's pane: the online-time group (type 1). Its rows do not count down: a tier
// becomes claimable on screen when its row is filled again.
//
// Layout "res/activity_layer_online_rewards.ccbi": as ZRN_ActivityLayerGiftRewards.
class ZRN_ActivityLayerOnlineRewards : public ZRN_ActivityLayerGiftRewards
{
public:
    static constexpr const char* kLayout = "res/activity_layer_online_rewards.ccbi";

    static ZRN_ActivityLayerOnlineRewards* create();

protected:
    ZRN_ActivityLayerOnlineRewards();
    ZRN_ActivityNodeGiftRewards* createRow() override;
};
