#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_Function.h"

class ZRN_MailReward;
class ZRN_RankBoosReward;

// The controller of the world boss (function type 502).
class ZRN_FunctionWorldBoss : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 502;

    ZRN_FunctionWorldBoss();
    ~ZRN_FunctionWorldBoss() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // The player's rank for the reward view (12453).
    virtual uint16_t getMyRank() const { return m_nMyRank; }
    // The reward of the first range holding the rank; outside every range the others reward,
    // except for rank 0, which has none.
    ZRN_MailReward* getDataByRank(uint16_t rank) const;

protected:
    uint16_t m_nMyRank = 0;
    engine::RefVector<ZRN_RankBoosReward> m_vRankRewards;
    engine::RefPtr<ZRN_MailReward> m_pOthersReward;
};
