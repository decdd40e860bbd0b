/*
 * Draws a swept round exactly as its base does, but loads the taller layout and measures that one
 * for its row size.
 */
#include "adventure/ZRN_OnekeyNodeSaodangReward.h"

#include "framework/windows/ZRN_MeasuredSize.h"

ZRN_OnekeyNodeSaodangReward::ZRN_OnekeyNodeSaodangReward() : ZRN_OnekeyNodeSaodang("res/one_key_saodangreward.ccbi") {}

engine::Size ZRN_OnekeyNodeSaodangReward::getNodeSize()
{
    // A cache of its own: sharing the base's would give these rows the height of the plain layout.
    static engine::Size s_size(-1.f, -1.f);
    return measureOnce(s_size, [] { return ZRN_OnekeyNodeSaodangReward::create(); },
                       [](ZRN_OnekeyNodeSaodangReward* node) { return node->m_pNodeSize.get(); });
}
