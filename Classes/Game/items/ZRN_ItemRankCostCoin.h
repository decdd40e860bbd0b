#pragma once

#include <cstdint>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The rank coin costs of "config/item_rank.xml" ("ranks|rank" rows). Main thread only.
class ZRN_ItemRankCostCoin : public ZRN_NativeData, public ZRN_Singleton<ZRN_ItemRankCostCoin>
{
public:
    static constexpr const char* kRankFile = "config/item_rank.xml";

    ZRN_ItemRankCostCoin();
    ~ZRN_ItemRankCostCoin() override;

    // False when the file cannot be read.
    bool load() override;
    void destroy() override;

    // The coins of the first row with that star and quality; 0 when none.
    int64_t getCostCoin(uint8_t star, uint16_t quality) const;

private:
    engine::RefPtr<engine::RefArray> m_pRows;
};
