/*
 * Fills the result window from a coin amount and a reward list, and skips what is empty: zero
 * coins add no banner, and an empty list leaves the item node untouched. Reward cells appear only
 * on a win; a loss turns on the tip and update nodes instead.
 */
#include "battle/ZRN_ResultCoinFunctionProxy.h"

#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "framework/tables/ZRN_RewardData.h"

ZRN_ResultCoinFunctionProxy::ZRN_ResultCoinFunctionProxy() = default;
ZRN_ResultCoinFunctionProxy::~ZRN_ResultCoinFunctionProxy() = default;

void ZRN_ResultCoinFunctionProxy::onWinRefresh(ZRN_ResultLayerWin* window)
{
    if (!window)
        return;
    if (m_nCoin != 0)
        addBanner(window->getBannerHolder(1), coinBanner(m_nCoin));
    if (!m_rewards.empty())
    {
        setVisible(window->getNodeRewardItems(), true);
        fillRewardCells(window, m_rewards);
    }
    window->setWinType(ZRN_ResultLayerWin::kCoolWin);
}

void ZRN_ResultCoinFunctionProxy::onLoseRefresh(ZRN_ResultLayerLose* window)
{
    if (!window)
        return;
    if (m_nCoin != 0)
        addBanner(window->getNodeReward1(), coinBanner(m_nCoin));
    setVisible(window->getNodeTip(), true);
    setVisible(window->getNodeUpdate(), true);
    window->setLoseType(ZRN_ResultLayerLose::kDefeat);
}
