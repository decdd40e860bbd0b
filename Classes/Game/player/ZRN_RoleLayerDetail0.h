#pragma once

#include "player/ZRN_RoleLayerDetailBase.h"

// Resource strip "res/head_layer_main_0.ccbi": coins, gold, energy and exploration attempts.
class ZRN_RoleLayerDetail0 : public ZRN_RoleLayerDetailBase
{
public:
    static ZRN_RoleLayerDetail0* create();

    void onResetWnd() override;
    void onUpdateCoin() override;
    void onUpdateGold() override;
    void onUpdateTili() override;
    void onUpdateJingli() override;

protected:
    ZRN_RoleLayerDetail0();
};
