#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_RewardTemplateSource.h"
#include "framework/tables/ZRN_Singleton.h"
#include "items/ZRN_EquipEnhanceData.h"
#include "items/ZRN_ItemTemplate.h"

// The item templates and the item tables loaded with them: item-type icons, partner
// experience items, the strengthen coin costs and the refine configuration. Loaded once after
// the version check, read-only afterwards, destroyed at logout. While it exists it names item
// rewards (ZRN_RewardTemplateSource, kind 1). Main thread only.
//
//   "config/item.cb"             root: "Item" rows; "description|itemtype|item" ("type", "desc")
//   "config/item_point.xml"      "data|exps|exp" ("id", "exp_add")
//   "config/strengthen_cost.xml" root: "lv_cost" rows ("lv", "cost1".."cost6" as "a,b") and
//                                the "enhance" element (ZRN_EquipEnhanceData)
class ZRN_ItemTemplateData : public ZRN_NativeData,
                             public ZRN_RewardTemplateSource,
                             public ZRN_Singleton<ZRN_ItemTemplateData>
{
public:
    static constexpr const char* kItemFile = "config/item.cb";
    static constexpr const char* kExpFile = "config/item_point.xml";
    static constexpr const char* kCostFile = "config/strengthen_cost.xml";

    ZRN_ItemTemplateData();
    ~ZRN_ItemTemplateData() override;

    // Templates, experience items, then costs and refine configuration; true only when all
    // three files were read.
    bool load() override;
    void destroy() override;

    // The template of the id, or null.
    virtual ZRN_ItemTemplate* getItemTemplate(uint16_t id) const;
    // The picture name of an item type; empty when the type has no row.
    std::string getItemTypeIcon(uint16_t type) const;
    // Replaces the vector's content by the experience item ids in file order.
    void getCostItemIDVector(std::vector<uint32_t>& ids) const;
    // The experience of one experience item; 0 for any other id.
    uint32_t getExpByTid(uint16_t id) const;
    // The coins of strengthening an item of the type from the level at the star; types 35 and
    // 36 take the first number of a cost cell, every other type the second; 0 without entry.
    uint32_t getEquipUpdateCost(uint8_t type, uint16_t level, uint16_t star) const;
    std::shared_ptr<ZRN_EquipEnhanceData> getEquipEnhanceData() const { return m_pEnhanceData; }

    bool queryRewardName(uint16_t id, std::string& name) const override;
    bool isEquipOrPartner(uint16_t id) const override;

private:
    bool loadTemplates();
    bool loadExpItems();
    bool loadCosts();
    void readCostRow(const tinyxml2::XMLElement* row);
    // Empties both cost maps and gives their memory back, ready for rows to come.
    void resetCosts(size_t rows);

    std::unordered_map<uint16_t, engine::RefPtr<ZRN_ItemTemplate>> m_mTemplates;
    std::unordered_map<uint16_t, std::string> m_mTypeIcons;
    // Strengthen costs by (star << 8 | level) mod 65536: types 35 and 36, and every other type.
    // Their nodes and buckets come from the arena, which is declared first so that it outlives
    // them and is released only once both are rebuilt.
    using CostMap = std::pmr::unordered_map<uint16_t, uint32_t>;
    std::pmr::monotonic_buffer_resource m_costArena;
    CostMap m_mCostsFirst{&m_costArena};
    CostMap m_mCostsSecond{&m_costArena};
    engine::RefPtr<engine::RefArray> m_pExpItems;
    std::shared_ptr<ZRN_EquipEnhanceData> m_pEnhanceData;
};
