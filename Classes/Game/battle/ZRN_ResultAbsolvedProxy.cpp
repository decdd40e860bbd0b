/*
 * Fills the win or lose window of a campaign dungeon from the star count and the reward info, both
 * of which must be set before a refresh. On a win the stars choose the title and round text, and
 * the rewards are split in one pass: coin and experience become banners, the rest become cells. A
 * loss only shows the hint nodes and the defeat title.
 */
#include "battle/ZRN_ResultAbsolvedProxy.h"

#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"

#include "base/RefArray.h"
#include "ui/Label.h"

ZRN_ResultAbsolvedProxy::ZRN_ResultAbsolvedProxy() = default;
ZRN_ResultAbsolvedProxy::~ZRN_ResultAbsolvedProxy() = default;

void ZRN_ResultAbsolvedProxy::setRewardInfo(ZRN_RewardInfo* info)
{
    m_pRewardInfo = info;
}

void ZRN_ResultAbsolvedProxy::onWinRefresh(ZRN_ResultLayerWin* window)
{
    if (!window || !m_pRewardInfo)
        return;
    setVisible(window->getNodeRound(), true);
    // Any count other than 3 or 2, including the initial 0, is the narrow win.
    const int type = m_nStar == 3 ? ZRN_ResultLayerWin::kPerfectWin
                     : m_nStar == 2 ? ZRN_ResultLayerWin::kCoolWin
                                    : ZRN_ResultLayerWin::kNarrowWin;
    if (engine::Label* rounds = window->getLabelRound())
        rounds->setString(type == ZRN_ResultLayerWin::kPerfectWin ? "5回合内通关"
                          : type == ZRN_ResultLayerWin::kCoolWin  ? "10回合内通关"
                                                                  : "20回合内通关");
    window->setWinType(type);
    setVisible(window->getNodeStar(), true);
    // With 2 stars, the first two nodes are shown and the third is hidden.
    for (int star = 1; star <= 3; ++star)
        setVisible(window->getStar(star), m_nStar >= star);

    engine::RefArray* rewards = m_pRewardInfo->getRewardArray();
    if (rewards && rewards->count() > 0)
        setVisible(window->getNodeRewardItems(), true);
    uint32_t coin = 0;
    uint32_t exp = 0;
    engine::RefVector<ZRN_RewardData> cells;
    for (std::size_t i = 0; rewards && i < rewards->count(); ++i)
    {
        auto* reward = dynamic_cast<ZRN_RewardData*>(rewards->objectAtIndex(i));
        // An entry of another type ends the pass, while a reward with count 0 is only skipped.
        if (!reward)
            break;
        if (reward->getCount() == 0)
            continue;
        // Coin and experience are assigned, not summed, so with several such entries the last one
        // counts.
        if (reward->getIsCoin())
            coin = reward->getCount();
        else if (reward->getIsExp())
            exp = reward->getCount();
        else
            cells.pushBack(reward);
    }
    fillRewardCells(window, cells);
    // Without a coin or experience entry, the amount handed on is 0.
    addBanner(window->getBannerHolder(1), coinBanner(coin));
    addBanner(window->getBannerHolder(2), expBanner(exp));
}

void ZRN_ResultAbsolvedProxy::onLoseRefresh(ZRN_ResultLayerLose* window)
{
    if (!window || !m_pRewardInfo)
        return;
    setVisible(window->getNodeUpdate(), true);
    setVisible(window->getNodeTip(), true);
    window->setLoseType(ZRN_ResultLayerLose::kDefeat);
}
