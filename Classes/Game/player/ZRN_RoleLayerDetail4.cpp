/*
 * Passes each overridden refresh hook to its base-class draw method, with onResetWnd running all
 * four.
 */
#include "player/ZRN_RoleLayerDetail4.h"

ZRN_RoleLayerDetail4* ZRN_RoleLayerDetail4::create()
{
    return initialised(new (std::nothrow) ZRN_RoleLayerDetail4());
}

ZRN_RoleLayerDetail4::ZRN_RoleLayerDetail4() : ZRN_RoleLayerDetailBase("res/head_layer_main_4.ccbi") {}

// Calls the hooks rather than the draw methods, so a change to a hook also applies to a reset.
void ZRN_RoleLayerDetail4::onResetWnd()
{
    onUpdateCoin();
    onUpdateGold();
    onUpdateVipLevel();
    onUpdateName();
}

void ZRN_RoleLayerDetail4::onUpdateCoin()
{
    drawCoin();
}

void ZRN_RoleLayerDetail4::onUpdateGold()
{
    drawGold();
}

void ZRN_RoleLayerDetail4::onUpdateVipLevel()
{
    drawVipLevel();
}

void ZRN_RoleLayerDetail4::onUpdateName()
{
    drawName();
}
