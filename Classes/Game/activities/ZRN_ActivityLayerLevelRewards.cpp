/*
 * Binds the shared gift pane to the role-level gift group and its own layout, and has it build its
 * rows as level rows through createRow.
 */
#include "activities/ZRN_ActivityLayerLevelRewards.h"

#include "activities/ZRN_ActivityNodeLevelRewards.h"
#include "activities/ZRN_FunctionGift.h"

ZRN_ActivityLayerLevelRewards::ZRN_ActivityLayerLevelRewards() : ZRN_ActivityLayerGiftRewards(ZRN_FunctionGift::kRoleLevel, kLayout) {}

ZRN_ActivityLayerLevelRewards* ZRN_ActivityLayerLevelRewards::create()
{
    return initialised(new ZRN_ActivityLayerLevelRewards());
}

ZRN_ActivityNodeGiftRewards* ZRN_ActivityLayerLevelRewards::createRow()
{
    return ZRN_ActivityNodeLevelRewards::create();
}
