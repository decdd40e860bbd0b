#pragma once

#include "activities/ZRN_ActivityNodeGiftRewards.h"

// A row of the level gift: the need level in level digits.
//
// Layout "res/activity_node_level.ccbi": the members of ZRN_ActivityNode.
class ZRN_ActivityNodeLevelRewards : public ZRN_ActivityNodeGiftRewards
{
public:
    static constexpr const char* kLayout = "res/activity_node_level.ccbi";

    static ZRN_ActivityNodeLevelRewards* create();

protected:
    ZRN_ActivityNodeLevelRewards();
};
