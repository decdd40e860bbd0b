/*
 * Adapts the shared gift pane to online time: the constructor gives the base its gift type and
 * layout, and createRow supplies the matching row class.
 */
#include "activities/ZRN_ActivityLayerOnlineRewards.h"

#include "activities/ZRN_ActivityNodeOnlineRewards.h"
#include "activities/ZRN_FunctionGift.h"

ZRN_ActivityLayerOnlineRewards::ZRN_ActivityLayerOnlineRewards() : ZRN_ActivityLayerGiftRewards(ZRN_FunctionGift::kOnlineTime, kLayout) {}

ZRN_ActivityLayerOnlineRewards* ZRN_ActivityLayerOnlineRewards::create()
{
    return initialised(new ZRN_ActivityLayerOnlineRewards());
}

ZRN_ActivityNodeGiftRewards* ZRN_ActivityLayerOnlineRewards::createRow()
{
    return ZRN_ActivityNodeOnlineRewards::create();
}
