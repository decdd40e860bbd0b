#pragma once

#include <string>

#include "base/RefVector.h"

class ZRN_RewardData;
class ZRN_Window;

// The rewards of a gift code in a plain panel of text rows (kind, template id and amount) with
// a confirm button that closes it; pushed as a child window of `parent`. Rewards without an
// amount are not listed, and nothing is pushed when no reward is left.
namespace ZRN_GiftRewardList
{
// The panel, or null when there is nothing to show.
ZRN_Window* show(ZRN_Window* parent, const engine::RefVector<ZRN_RewardData>& rewards);
// The text row of one reward.
std::string rowText(const ZRN_RewardData& reward);
} // namespace ZRN_GiftRewardList
