#pragma once

#include "player/ZRN_RoleLayerDetailBase.h"

// Resource strip "res/head_layer_main_1.ccbi": coins, gold, the team's fight power and level, and
// the experience bar.
class ZRN_RoleLayerDetail1 : public ZRN_RoleLayerDetailBase
{
public:
    static ZRN_RoleLayerDetail1* create();

    void onResetWnd() override;
    void onUpdateCoin() override;
    void onUpdateGold() override;
    void onUpdatePower() override;
    void onUpdateLevel() override;
    void onUpdateExp() override;

protected:
    ZRN_RoleLayerDetail1();
};
