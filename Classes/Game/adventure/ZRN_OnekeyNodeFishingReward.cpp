/*
 * Reuses the whole drawing and binding of the plain explore row, changing only the layout it loads
 * and the size it measures.
 */
#include "adventure/ZRN_OnekeyNodeFishingReward.h"

#include "framework/windows/ZRN_MeasuredSize.h"

// Inside this class kLayout means its own constant, which hides the base's; the base constructor
// stores it as the path.
ZRN_OnekeyNodeFishingReward::ZRN_OnekeyNodeFishingReward()
    : ZRN_OnekeyNodeFishing(kLayout)
{
}

ZRN_OnekeyNodeFishingReward::~ZRN_OnekeyNodeFishingReward() = default;

ZRN_OnekeyNodeFishingReward* ZRN_OnekeyNodeFishingReward::create()
{
    return initialised(new ZRN_OnekeyNodeFishingReward());
}

engine::Size ZRN_OnekeyNodeFishingReward::getNodeSize()
{
    // Kept apart from the base's cache, since the two layouts differ in height.
    static engine::Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); },
                       [](ZRN_OnekeyNodeFishingReward* row) { return row->m_pNodeSize.get(); });
}
