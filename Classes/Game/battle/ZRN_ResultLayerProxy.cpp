/*
 * Static helpers that the fillers share: number banners, reward cells, visibility and the team
 * comparison. A banner maker creates the banner and passes it through withValue; a null one
 * travels on to addBanner, which refuses it, so callers can nest the calls without a check. The
 * helpers keep no state between calls.
 */
#include "battle/ZRN_ResultLayerProxy.h"

#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_ResultBannerReward.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "battle/ZRN_TeamCompareMaker.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "framework/windows/ZRN_Window.h"

#include <string>

namespace
{
constexpr int kCellText = 18;

// Returns its argument, null included, so creating and filling fit into one expression.
ZRN_ResultBannerReward* withValue(ZRN_ResultBannerReward* banner, const std::string& text)
{
    if (banner)
        banner->setString(text);
    return banner;
}
} // namespace

ZRN_ResultLayerProxy::~ZRN_ResultLayerProxy() = default;

bool ZRN_ResultLayerProxy::addBanner(engine::Node* holder, ZRN_ResultBannerReward* banner)
{
    if (!holder || !banner)
        return false;
    holder->addChild(banner);
    return true;
}

ZRN_ResultBannerReward* ZRN_ResultLayerProxy::coinBanner(uint32_t coin)
{
    return withValue(ZRN_ResultBannerReward::craeteCoin(), std::to_string(coin));
}

ZRN_ResultBannerReward* ZRN_ResultLayerProxy::expBanner(uint32_t exp)
{
    return withValue(ZRN_ResultBannerReward::createExp(), std::to_string(exp));
}

ZRN_ResultBannerReward* ZRN_ResultLayerProxy::reputationBanner(int64_t reputation)
{
    // Signed 64-bit, so a negative amount keeps its sign: -5 is shown as "-5".
    return withValue(ZRN_ResultBannerReward::createReputation(), std::to_string(reputation));
}

ZRN_ResultBannerReward* ZRN_ResultLayerProxy::damageBanner(uint64_t damage)
{
    return withValue(ZRN_ResultBannerReward::createDamage(), std::to_string(damage));
}

bool ZRN_ResultLayerProxy::addRewardCell(engine::Node* holder, const ZRN_RewardData* reward)
{
    if (!holder || !reward)
        return false;
    ZRN_NodeIconUnit* cell = ZRN_NodeIconUnit::createByTid(reward->getValue(), ZRN_NodeIconUnit::kKindItem);
    if (!cell)
        return false;
    cell->setDetail(1, 0, reward->getCount(), kCellText);
    // The count has already gone to setDetail for every reward; the icon gets it as well only when
    // this flag is false.
    if (!reward->getIsEquipOrPatner())
        if (ZRN_IconNodeBase* icon = cell->getNodeIcon())
            icon->setCount(reward->getCount());
    holder->addChild(cell);
    return true;
}

int ZRN_ResultLayerProxy::fillRewardCells(ZRN_ResultLayerWin* window, const engine::RefVector<ZRN_RewardData>& rewards)
{
    int holder = 0;
    for (ZRN_RewardData* reward : rewards)
    {
        // Stops at the last holder: with ten rewards the ninth and tenth get no cell.
        if (holder == ZRN_ResultLayerWin::kRewardHolders)
            break;
        // The increment comes first because holders count from 1, so the first reward goes to
        // holder 1. The counter also moves when no cell can be made: that holder stays empty,
        // later rewards keep their places, and the result is the number of holders used.
        addRewardCell(window->getRewardHolder(++holder), reward);
    }
    return holder;
}

void ZRN_ResultLayerProxy::setVisible(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

ZRN_Window* ZRN_ResultLayerProxy::createCompareWnd(ZRN_BattleData* record, const std::function<void()>& onClose,
                                                   const engine::RefVector<ZRN_PartnerDetail>* defRows)
{
    if (!record)
        return nullptr;
    ZRN_TeamCompare compare;
    // These are addresses of what the record returns, not copies, so the record must stay alive at
    // least while the comparison is made.
    compare.attacker = &record->getAtker();
    compare.defender = &record->getDefer();
    record->getAtkPartners(compare.atkRows);
    // Rows passed in replace the record's defenders even when the list is empty; only a null
    // pointer falls back to the record.
    if (defRows)
        compare.defRows = *defRows;
    else
        record->getDefPartners(compare.defRows);
    compare.win = record->getSuccessed();
    compare.onClose = onClose;
    return ZRN_TeamCompareMaker::make(compare);
}

bool ZRN_ResultLayerProxy::pushCompare(ZRN_BattleData* record, ZRN_Window* over,
                                       const engine::RefVector<ZRN_PartnerDetail>* defRows)
{
    // Tested first, so no comparison is built that could not be pushed.
    if (!over)
        return false;
    // The nullptr becomes an empty onClose function. A null record also comes back as null and
    // ends at the next test.
    ZRN_Window* compare = createCompareWnd(record, nullptr, defRows);
    if (!compare)
        return false;
    over->pushWindow(compare);
    return true;
}
