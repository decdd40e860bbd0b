/*
 * Fills the result window from the mail reward, which has to be set before a lose refresh; without
 * it a loss shows no banners but still gets its tip, update node and type.
 */
#include "battle/ZRN_ResultTrainerProxy.h"

#include "battle/ZRN_ResultBannerReward.h"
#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

#include "ui/Label.h"

ZRN_ResultTrainerProxy::ZRN_ResultTrainerProxy() = default;
ZRN_ResultTrainerProxy::~ZRN_ResultTrainerProxy() = default;

void ZRN_ResultTrainerProxy::setMailReward(ZRN_MailReward* reward)
{
    m_pMailReward = reward;
}

void ZRN_ResultTrainerProxy::onWinRefresh(ZRN_ResultLayerWin* window)
{
    if (!window)
        return;
    setVisible(window->getNodeBoss(), true);
    if (engine::Label* line = window->getLabelBossDamage())
        line->setString("挑战胜利，可领取对应宝箱");
    window->setWinType(ZRN_ResultLayerWin::kCoolWin);
}

void ZRN_ResultTrainerProxy::onLoseRefresh(ZRN_ResultLayerLose* window)
{
    if (!window)
        return;
    if (m_pMailReward)
    {
        engine::RefVector<ZRN_RewardData> rewards;
        m_pMailReward->getAllReward(rewards);
        // 0 stands for "no reward of this kind", and the checks below rely on it.
        uint32_t coin = 0;
        uint32_t reputation = 0;
        uint32_t exp = 0;
        for (ZRN_RewardData* reward : rewards)
        {
            if (reward->getIsCoin())
                coin = reward->getCount();
            else if (reward->getIsRepu())
                reputation = reward->getCount();
            else if (reward->getIsExp())
                exp = reward->getCount();
        }
        // With no coin the && stops early, so no coin banner is built.
        const bool coinShown = coin != 0 && addBanner(window->getNodeReward1(), coinBanner(coin));
        // Reputation goes before experience: 20 reputation and 300 experience give a reputation
        // banner alone.
        ZRN_ResultBannerReward* second =
            reputation != 0 ? reputationBanner(reputation) : exp != 0 ? expBanner(exp) : nullptr;
        // The second banner takes the first place when no coin banner went there: coin 0 and
        // experience 300 put experience at node 1.
        addBanner(coinShown ? window->getNodeReward2() : window->getNodeReward1(), second);
    }
    setVisible(window->getNodeTip(), true);
    setVisible(window->getNodeUpdate(), true);
    window->setLoseType(ZRN_ResultLayerLose::kDefeat);
}
