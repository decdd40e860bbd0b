/*
 * Maps a tier's state onto the row inherited from ZRN_ActivityNode, and passes the tier on when
 * the row is clicked.
 */
#include "activities/ZRN_ActivityNodeGiftRewards.h"

#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

#include <string>

ZRN_ActivityNodeGiftRewards::ZRN_ActivityNodeGiftRewards(const char* layout)
{
    m_szResPath = layout;
}

ZRN_ActivityNodeGiftRewards::~ZRN_ActivityNodeGiftRewards() = default;

void ZRN_ActivityNodeGiftRewards::setDailyReward(ZRN_DailyRewrd* tier)
{
    // Null leaves the previous tier and its display in place.
    if (!tier)
        return;
    m_pTier = tier;
    engine::RefVector<ZRN_RewardData> rewards;
    tier->getMailRewards()->getAllReward(rewards);
    setRewardData(rewards);
    const bool claimable = tier->getEnable();
    setClickVisable(claimable);
    // A row can be given another tier, so a claimable one must also clear the mark left by its
    // predecessor.
    if (claimable)
        hideStatus();
    else
        setComplate(tier->getIsGet());
    setDesc(std::to_string(tier->getNeedValue()).c_str());
}

void ZRN_ActivityNodeGiftRewards::onClick(engine::Ref*, engine::ControlEvent)
{
    if (clickCallBack())
        clickCallBack()(m_pTier.get());
}
