#pragma once

#include "shops/ZRN_ToyLayerRewardTen.h"

// The result window of twenty partners: the several-partner window with twenty slots.
//
// Layout "res/toy_layer_reward_20_ex.ccbi", with the members of the ten-card window.
class ZRN_ToyLayer20Ex : public ZRN_ToyLayerRewardTen
{
public:
    static constexpr const char* kLayout = "res/toy_layer_reward_20_ex.ccbi";
    static constexpr int kTwentyLimit = 20;

    static ZRN_ToyLayer20Ex* create();
    ~ZRN_ToyLayer20Ex() override;

protected:
    ZRN_ToyLayer20Ex();
};
