#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"
#include "partners/ZRN_RankCostData.h"

// What raising a partner's rank costs, and how far each star may rank up, from
// config/card_rank_cost.xml.
class ZRN_RankCost : public ZRN_NativeData, public ZRN_Singleton<ZRN_RankCost>
{
public:
    static constexpr const char* kFile = "config/card_rank_cost.xml";
    static constexpr int kStars = 6;

    ZRN_RankCost();
    ~ZRN_RankCost() override;

    // Appends the rows in file order; false when the file is missing.
    bool load() override;
    // Removes the rows; the item id and the maximum ranks stay.
    void destroy() override;
    // The rank-stone item id.
    virtual uint16_t getNeedItemID() const { return m_nNeedItemID; }

    // The first row reaching that rank, or null.
    ZRN_RankCostData* getRankCostDataByRank(uint16_t rank) const;
    // The maximum rank of a star 1..6, 0 for any other.
    uint16_t getMaxRankByStar(uint8_t star) const;

private:
    uint16_t m_nNeedItemID;
    uint16_t m_nMaxRanks[kStars];
    engine::RefVector<ZRN_RankCostData> m_vRows;
};
