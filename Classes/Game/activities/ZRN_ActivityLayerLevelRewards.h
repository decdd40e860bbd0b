#pragma once

#include "activities/ZRN_ActivityLayerGiftRewards.h"

// The level gift's pane: the role-level group (type 2).
//
// Layout "res/activity_layer_level_rewards.ccbi": as ZRN_ActivityLayerGiftRewards.
class ZRN_ActivityLayerLevelRewards : public ZRN_ActivityLayerGiftRewards
{
public:
    static constexpr const char* kLayout = "res/activity_layer_level_rewards.ccbi";

    static ZRN_ActivityLayerLevelRewards* create();

protected:
    ZRN_ActivityLayerLevelRewards();
    ZRN_ActivityNodeGiftRewards* createRow() override;
};
