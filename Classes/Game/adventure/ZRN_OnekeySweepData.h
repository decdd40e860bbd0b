#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"

class ZRN_RewardData;
class ZRN_RewardInfo;

// The body of a successful sweep reply (10215, after its u8 status):
//   u8 rounds done, u16 n, n battle-reward blocks (one per round, round 1 first),
//   u16 m, m reward lists of bonus rewards
// The bonus lists are merged: rewards of the same kind and template id add their amounts.
class ZRN_OnekeySweepData : public ZRN_ServerData
{
public:
    ZRN_OnekeySweepData();
    ~ZRN_OnekeySweepData() override;

    // Replaces both lists; false when the body is cut short (what was read is kept).
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    virtual uint16_t getRewardLength() const { return m_nRewardLength; }
    bool isSuccess() const { return true; }
    void cleanUp();

    // Replaces the list by the rounds' reward lists.
    void getRewardData(engine::RefVector<ZRN_RewardInfo>& rounds) const;
    const engine::RefVector<ZRN_RewardInfo>& getRounds() const { return m_vRounds; }
    const engine::RefVector<ZRN_RewardData>& getBonus() const { return m_vBonus; }

    // Adds the reward to the list's entry of the same kind and template id, else appends a copy.
    static void mergeReward(engine::RefVector<ZRN_RewardData>& list, const ZRN_RewardData& reward);

private:
    void mergeBonus(const ZRN_RewardInfo& list);

    uint16_t m_nRewardLength = 0;
    engine::RefVector<ZRN_RewardInfo> m_vRounds;
    engine::RefVector<ZRN_RewardData> m_vBonus;
};
