#pragma once

#include "player/ZRN_RoleLayerDetailBase.h"

// Resource strip "res/head_layer_main_4.ccbi": coins, gold, VIP level and name.
class ZRN_RoleLayerDetail4 : public ZRN_RoleLayerDetailBase
{
public:
    static ZRN_RoleLayerDetail4* create();

    void onResetWnd() override;
    void onUpdateCoin() override;
    void onUpdateGold() override;
    void onUpdateVipLevel() override;
    void onUpdateName() override;

protected:
    ZRN_RoleLayerDetail4();
};
