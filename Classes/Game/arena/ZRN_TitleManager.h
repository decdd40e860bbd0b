#pragma once

#include <cstdint>
#include <string>

#include "base/RefVector.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

class ZRN_TitleData;
class ZRN_TitleReward;

// The arena titles ("config/arena_level.xml", nodes "titles|title") and their rewards
// ("config/arena_level_reward.xml", nodes "titles|reward"), kept in file order.
class ZRN_TitleManager : public ZRN_NativeData, public ZRN_Singleton<ZRN_TitleManager>
{
public:
    static constexpr const char* kTitleFile = "config/arena_level.xml";
    static constexpr const char* kRewardFile = "config/arena_level_reward.xml";

    ZRN_TitleManager();
    ~ZRN_TitleManager() override;

    // The titles, then, when they were read, the rewards; false when the title file is missing
    // or has no titles, leaving both lists as they were.
    bool load() override;
    // Empties the titles; the rewards are replaced by the next load.
    void destroy() override;

    // The first title of that id, or null.
    ZRN_TitleData* getTitleDataByID(uint8_t id) const;
    // The reward texts of the first reward row of that title, each followed by one space.
    void getTitleRewardString(std::string& out, uint8_t id) const;

    const engine::RefVector<ZRN_TitleData>& getTitles() const { return m_vTitles; }
    const engine::RefVector<ZRN_TitleReward>& getRewards() const { return m_vRewards; }

private:
    void loadReward();

    engine::RefVector<ZRN_TitleData> m_vTitles;
    engine::RefVector<ZRN_TitleReward> m_vRewards;
};
