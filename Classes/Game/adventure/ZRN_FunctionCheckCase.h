#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the exploration (function type 501). It keeps no state: stamina and its
// recovery time live in the player record, and the explore window reads its own replies.
//
//   10501 ->  10502 u8 result (1 explored, 3 no stamina); 1: the attempt's gains
//   10532 ->  10533 u8 result, u16 n, n rounds (ZRN_OnekeyFishingData)
class ZRN_FunctionCheckCase : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 501;
    static constexpr int kExploreRequest = 10501;
    static constexpr int kExploreReply = 10502;

    ZRN_FunctionCheckCase();
    ~ZRN_FunctionCheckCase() override;

    // The explore window bound to this controller, or null.
    ZRN_Window* createMainWindow(void* data) override;
    // The home screen's building.
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    bool SendExplorOne();
};
