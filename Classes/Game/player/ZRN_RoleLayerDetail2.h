#pragma once

#include "player/ZRN_RoleLayerDetailBase.h"

// Resource strip "res/head_layer_main_2.ccbi": coins, gold, level and energy, and the experience bar.
class ZRN_RoleLayerDetail2 : public ZRN_RoleLayerDetailBase
{
public:
    static ZRN_RoleLayerDetail2* create();

    void onResetWnd() override;
    void onUpdateCoin() override;
    void onUpdateGold() override;
    void onUpdateLevel() override;
    void onUpdateExp() override;
    void onUpdateTili() override;

protected:
    ZRN_RoleLayerDetail2();
};
