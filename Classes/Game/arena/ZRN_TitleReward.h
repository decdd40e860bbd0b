#pragma once

#include <cstdint>
#include <string>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ClientData.h"

class ZRN_RewardData;

// The rewards of one arena title, from "config/arena_level_reward.xml":
// <reward Id=><values type= value= number=/>...</reward>.
class ZRN_TitleReward : public ZRN_ClientData
{
public:
    ZRN_TitleReward();
    ~ZRN_TitleReward() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;

    uint8_t getTitle() const { return m_nTitle; }
    const engine::RefVector<ZRN_RewardData>& getRewards() const { return m_vRewards; }
    // Appends each reward's text followed by one space.
    void getRewardString(std::string& out) const;

private:
    uint8_t m_nTitle = 0;
    engine::RefVector<ZRN_RewardData> m_vRewards;
};
