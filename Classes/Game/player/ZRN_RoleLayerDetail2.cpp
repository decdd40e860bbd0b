/*
 * Each overridden hook redraws one value through the base class, and onResetWnd runs them all to
 * fill the strip.
 */
#include "player/ZRN_RoleLayerDetail2.h"

ZRN_RoleLayerDetail2* ZRN_RoleLayerDetail2::create()
{
    return initialised(new (std::nothrow) ZRN_RoleLayerDetail2());
}

ZRN_RoleLayerDetail2::ZRN_RoleLayerDetail2() : ZRN_RoleLayerDetailBase("res/head_layer_main_2.ccbi") {}

// A hook overridden below but left out here would leave its value undrawn by a reset.
void ZRN_RoleLayerDetail2::onResetWnd()
{
    onUpdateCoin();
    onUpdateGold();
    onUpdateExp();
    onUpdateLevel();
    onUpdateTili();
}

void ZRN_RoleLayerDetail2::onUpdateCoin()
{
    drawCoin();
}

void ZRN_RoleLayerDetail2::onUpdateGold()
{
    drawGold();
}

void ZRN_RoleLayerDetail2::onUpdateLevel()
{
    drawLevel();
}

void ZRN_RoleLayerDetail2::onUpdateTili()
{
    drawTili();
}

void ZRN_RoleLayerDetail2::onUpdateExp()
{
    drawExp();
}
