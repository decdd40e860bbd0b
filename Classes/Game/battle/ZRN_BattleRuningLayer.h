#pragma once

#include "battle/ZRN_BattleLogic.h"
#include "framework/windows/ZRN_ResWindow.h"

// A battle played as a window of the main scene's battle layer instead of a scene of its
// own. Layout "res/battle_layer_running.ccbi": an empty full-screen layer; the stage goes
// on top of it.
class ZRN_BattleRuningLayer : public ZRN_ResWindow, public ZRN_BattleLogic
{
public:
    static ZRN_BattleRuningLayer* create();
    // Null for a null info or a failed set-up.
    static ZRN_BattleRuningLayer* create(ZRN_BattleInfo* info);
    ~ZRN_BattleRuningLayer() override;

    bool init() override;
    // Back to the main scene's function: its entry hook, the layers below the battle shown
    // again, this window closed and unused pictures released.
    void onLeaveClicked(engine::Ref* sender) override;

private:
    ZRN_BattleRuningLayer();
};

// Puts the battle window into the main scene's battle layer and hides the layers below it;
// false, changing nothing, without a main scene or a window.
bool pushBattleWnd(ZRN_BattleRuningLayer* layer);
