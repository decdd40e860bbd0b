/*
 * Binds five refresh hooks to the draw methods of the base class, one value for each hook.
 */
#include "player/ZRN_RoleLayerDetail1.h"

ZRN_RoleLayerDetail1* ZRN_RoleLayerDetail1::create()
{
    return initialised(new (std::nothrow) ZRN_RoleLayerDetail1());
}

ZRN_RoleLayerDetail1::ZRN_RoleLayerDetail1() : ZRN_RoleLayerDetailBase("res/head_layer_main_1.ccbi") {}

// Draws the whole strip by calling the same hooks that later refresh single values, so both paths
// give the same result.
void ZRN_RoleLayerDetail1::onResetWnd()
{
    onUpdateCoin();
    onUpdateGold();
    onUpdatePower();
    onUpdateExp();
    onUpdateLevel();
}

void ZRN_RoleLayerDetail1::onUpdateCoin()
{
    drawCoin();
}

void ZRN_RoleLayerDetail1::onUpdateGold()
{
    drawGold();
}

void ZRN_RoleLayerDetail1::onUpdatePower()
{
    drawPower();
}

void ZRN_RoleLayerDetail1::onUpdateLevel()
{
    drawLevel();
}

void ZRN_RoleLayerDetail1::onUpdateExp()
{
    drawExp();
}
