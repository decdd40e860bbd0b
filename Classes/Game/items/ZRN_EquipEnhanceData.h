#pragma once

#include <cstdint>
#include <map>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/tables/ZRN_XmlData.h"

// The refine configuration, the "enhance" element of "config/strengthen_cost.xml": the cost
// item, the cost-item and money counts of the three refine modes, and the refine maxima by
// star, item type and level band.
class ZRN_EquipEnhanceData : public ZRN_XmlData
{
public:
    static constexpr int kModes = 3;

    ZRN_EquipEnhanceData();
    ~ZRN_EquipEnhanceData() override;

    // "costitem"; "need1" and "need2" of the first three "item" children; the "item" children
    // of "max" ("star", "Type", "minl", "maxl") with their "Attribute" children. False for a
    // null element.
    bool readXmlData(const tinyxml2::XMLElement* element) override;

    uint16_t getCostID() const { return m_nCostId; }
    // The counts of refine mode index + 1; 0 for an index outside 0..2.
    uint32_t getNeedItemNum(uint8_t index) const;
    uint32_t getNeedCoinNum(uint8_t index) const;
    // The maxima of the first band (ascending key) of that star and type whose top level is
    // at least the level; the empty list of key 0 when none matches.
    engine::RefArray* getMaxAttribute(uint8_t star, uint8_t type, uint8_t level) const;

    // Key = star << 24 | type << 16 | minl << 8 | maxl, each of the last three mod 256.
    static uint32_t bandKey(uint32_t star, uint32_t type, uint32_t minLevel, uint32_t maxLevel);

private:
    uint16_t m_nCostId;
    uint32_t m_nNeedItem[kModes];
    uint32_t m_nNeedCoin[kModes];
    std::map<uint32_t, engine::RefPtr<engine::RefArray>> m_mMaxAttributes;
};
