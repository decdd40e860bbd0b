/*
 * Supplies the level gift's layout; filling and clicks are inherited from
 * ZRN_ActivityNodeGiftRewards.
 */
#include "activities/ZRN_ActivityNodeLevelRewards.h"

ZRN_ActivityNodeLevelRewards::ZRN_ActivityNodeLevelRewards() : ZRN_ActivityNodeGiftRewards(kLayout) {}

ZRN_ActivityNodeLevelRewards* ZRN_ActivityNodeLevelRewards::create()
{
    return initialised(new ZRN_ActivityNodeLevelRewards());
}
