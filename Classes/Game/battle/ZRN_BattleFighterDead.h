#pragma once

#include "framework/windows/ZRN_ResWindow.h"

// The marker left where a fighter died; it removes itself when its timeline ends.
class ZRN_BattleFighterDead : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFile = "res/eff_node_dead.ccbi";

    ENGINE_CREATE_FUNC(ZRN_BattleFighterDead)
    ZRN_BattleFighterDead();

    void onFinishedInitialize() override;
};
