#pragma once

#include "adventure/ZRN_OnekeyNodeSaodang.h"

// A swept round that brought icon rewards; its own, taller layout
// "res/one_key_saodangreward.ccbi" with the members of ZRN_OnekeyNodeSaodang.
class ZRN_OnekeyNodeSaodangReward : public ZRN_OnekeyNodeSaodang
{
public:
    ENGINE_CREATE_FUNC(ZRN_OnekeyNodeSaodangReward)

    static engine::Size getNodeSize();

protected:
    ZRN_OnekeyNodeSaodangReward();
};
