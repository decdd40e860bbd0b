/*
 * Maps five refresh hooks to base-class draw methods; a reset goes through the same hooks as a
 * single update.
 */
#include "player/ZRN_RoleLayerDetail3.h"

ZRN_RoleLayerDetail3* ZRN_RoleLayerDetail3::create()
{
    return initialised(new (std::nothrow) ZRN_RoleLayerDetail3());
}

ZRN_RoleLayerDetail3::ZRN_RoleLayerDetail3() : ZRN_RoleLayerDetailBase("res/head_layer_main_3.ccbi") {}

// Must name each hook overridden below, or a reset would not bring that value up to date.
void ZRN_RoleLayerDetail3::onResetWnd()
{
    onUpdateCoin();
    onUpdateGold();
    onUpdateExp();
    onUpdateLevel();
    onUpdateJingli();
}

void ZRN_RoleLayerDetail3::onUpdateCoin()
{
    drawCoin();
}

void ZRN_RoleLayerDetail3::onUpdateGold()
{
    drawGold();
}

void ZRN_RoleLayerDetail3::onUpdateLevel()
{
    drawLevel();
}

void ZRN_RoleLayerDetail3::onUpdateJingli()
{
    drawJingli();
}

void ZRN_RoleLayerDetail3::onUpdateExp()
{
    drawExp();
}
