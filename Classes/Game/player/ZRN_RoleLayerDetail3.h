#pragma once

#include "player/ZRN_RoleLayerDetailBase.h"

// Resource strip "res/head_layer_main_3.ccbi": coins, gold, level and exploration attempts, and the experience bar.
class ZRN_RoleLayerDetail3 : public ZRN_RoleLayerDetailBase
{
public:
    static ZRN_RoleLayerDetail3* create();

    void onResetWnd() override;
    void onUpdateCoin() override;
    void onUpdateGold() override;
    void onUpdateLevel() override;
    void onUpdateExp() override;
    void onUpdateJingli() override;

protected:
    ZRN_RoleLayerDetail3();
};
