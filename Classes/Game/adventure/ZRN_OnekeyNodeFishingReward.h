#pragma once

#include "adventure/ZRN_OnekeyNodeFishing.h"

// The one-key explore row of a round that gave items, in its taller layout
// "res/onkey_node_fishingaddreward.ccbi" with the same members.
class ZRN_OnekeyNodeFishingReward : public ZRN_OnekeyNodeFishing
{
public:
    static constexpr const char* kLayout = "res/onkey_node_fishingaddreward.ccbi";

    static ZRN_OnekeyNodeFishingReward* create();
    ~ZRN_OnekeyNodeFishingReward() override;
    // Measured once on a first row of this layout; (-1, -1) until one could be made.
    static engine::Size getNodeSize();

protected:
    ZRN_OnekeyNodeFishingReward();
};
