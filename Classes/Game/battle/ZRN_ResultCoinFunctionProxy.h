#pragma once

#include <cstdint>

#include "battle/ZRN_ResultLayerProxy.h"

// The result of both daily challenges: a coin banner and up to eight reward cells.
class ZRN_ResultCoinFunctionProxy : public ZRN_ResultLayerProxy
{
public:
    ZRN_ResultCoinFunctionProxy();
    ~ZRN_ResultCoinFunctionProxy() override;

    void onWinRefresh(ZRN_ResultLayerWin* window) override;
    void onLoseRefresh(ZRN_ResultLayerLose* window) override;
    virtual uint32_t getCoin() const { return m_nCoin; }
    virtual void setCoin(uint32_t coin) { m_nCoin = coin; }

    // A copy of the list, each entry retained.
    void setRewardData(const engine::RefVector<ZRN_RewardData>& rewards) { m_rewards = rewards; }
    const engine::RefVector<ZRN_RewardData>& getRewardData() const { return m_rewards; }

private:
    engine::RefVector<ZRN_RewardData> m_rewards;
    uint32_t m_nCoin = 0;
};
