/*
 * Each hook override passes to one draw method of the base class, so a refresh redraws a single
 * value.
 */
#include "player/ZRN_RoleLayerDetail0.h"

ZRN_RoleLayerDetail0* ZRN_RoleLayerDetail0::create()
{
    return initialised(new (std::nothrow) ZRN_RoleLayerDetail0());
}

ZRN_RoleLayerDetail0::ZRN_RoleLayerDetail0() : ZRN_RoleLayerDetailBase("res/head_layer_main_0.ccbi") {}

// Runs every hook overridden here; a newly added one belongs in this list too.
void ZRN_RoleLayerDetail0::onResetWnd()
{
    onUpdateCoin();
    onUpdateGold();
    onUpdateTili();
    onUpdateJingli();
}

void ZRN_RoleLayerDetail0::onUpdateCoin()
{
    drawCoin();
}

void ZRN_RoleLayerDetail0::onUpdateGold()
{
    drawGold();
}

void ZRN_RoleLayerDetail0::onUpdateTili()
{
    drawTili();
}

void ZRN_RoleLayerDetail0::onUpdateJingli()
{
    drawJingli();
}
