#pragma once

#include <cstdint>
#include <functional>

#include "base/RefVector.h"

namespace engine
{
class Node;
} // namespace engine

class ZRN_BattleData;
class ZRN_PartnerDetail;
class ZRN_ResultBannerReward;
class ZRN_ResultLayerLose;
class ZRN_ResultLayerWin;
class ZRN_RewardData;
class ZRN_Window;

// The result filler of a battle mode: fills the win or lose window when it resets. Made with
// std::make_shared and held by the sequencer; the windows keep a plain pointer. Each filler
// does nothing for a null window.
class ZRN_ResultLayerProxy
{
public:
    virtual ~ZRN_ResultLayerProxy();

    virtual void onWinRefresh(ZRN_ResultLayerWin* window) = 0;
    virtual void onLoseRefresh(ZRN_ResultLayerLose* window) = 0;

    // Puts the banner into the holder; false (and nothing added) for a null banner or holder.
    static bool addBanner(engine::Node* holder, ZRN_ResultBannerReward* banner);
    static ZRN_ResultBannerReward* coinBanner(uint32_t coin);
    static ZRN_ResultBannerReward* expBanner(uint32_t exp);
    static ZRN_ResultBannerReward* reputationBanner(int64_t reputation);
    static ZRN_ResultBannerReward* damageBanner(uint64_t damage);
    // An item icon of the reward's template with its amount in the holder; false (holder left
    // empty) when no icon can be made.
    static bool addRewardCell(engine::Node* holder, const ZRN_RewardData* reward);
    // Cells for the rewards in the window's holders 1..8 in order; the number shown.
    static int fillRewardCells(ZRN_ResultLayerWin* window, const engine::RefVector<ZRN_RewardData>& rewards);
    static void setVisible(engine::Node* node, bool visible);

    // The team comparison of the record: its attacker rows, the defender rows given or the
    // record's, both headers and the outcome. Null without record or comparison maker.
    static ZRN_Window* createCompareWnd(ZRN_BattleData* record, const std::function<void()>& onClose,
                                        const engine::RefVector<ZRN_PartnerDetail>* defRows = nullptr);
    // The comparison pushed as a child window of `over`; false when nothing opened.
    static bool pushCompare(ZRN_BattleData* record, ZRN_Window* over,
                            const engine::RefVector<ZRN_PartnerDetail>* defRows = nullptr);
};
