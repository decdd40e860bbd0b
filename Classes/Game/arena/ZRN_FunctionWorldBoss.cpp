#include "arena/ZRN_FunctionWorldBoss.h"

#include "arena/ZRN_RankBoosReward.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

ZRN_FunctionWorldBoss::ZRN_FunctionWorldBoss() : m_pOthersReward(ZRN_MailReward::create()) {}

ZRN_FunctionWorldBoss::~ZRN_FunctionWorldBoss() = default;

ZRN_Window* ZRN_FunctionWorldBoss::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionWorldBoss::createEntrance()
{
    return nullptr;
}

ZRN_MailReward* ZRN_FunctionWorldBoss::getDataByRank(uint16_t rank) const
{
    for (ZRN_RankBoosReward* range : m_vRankRewards)
        if (range->contains(rank))
            return range->getReward();
    return rank != 0 ? m_pOthersReward.get() : nullptr;
}
