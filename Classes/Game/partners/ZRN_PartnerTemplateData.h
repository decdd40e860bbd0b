#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_RewardTemplateSource.h"
#include "framework/tables/ZRN_Singleton.h"
#include "partners/ZRN_CardDescriptionItem.h"
#include "partners/ZRN_PartnerExp.h"
#include "partners/ZRN_PartnerFate.h"
#include "partners/ZRN_PartnerTalent.h"
#include "partners/ZRN_PartnerTemplate.h"

class ZRN_AttributeAddtion;

// The partner templates by type id and the partner types (config/card.xml), the level rows
// (config/card_exp.xml), the fate rows (config/fate.xml) and the talents (config/talent.xml).
// While it exists it names partner rewards (ZRN_RewardTemplateSource, kind 2).
class ZRN_PartnerTemplateData : public ZRN_NativeData,
                                public ZRN_RewardTemplateSource,
                                public ZRN_Singleton<ZRN_PartnerTemplateData>
{
public:
    using Addtions = std::vector<std::shared_ptr<ZRN_AttributeAddtion>>;

    static constexpr const char* kCardFile = "config/card.xml";
    static constexpr const char* kExpFile = "config/card_exp.xml";
    static constexpr const char* kFateFile = "config/fate.xml";
    static constexpr const char* kTalentFile = "config/talent.xml";

    ZRN_PartnerTemplateData();
    ~ZRN_PartnerTemplateData() override;

    // The templates, then the fate rows, the level rows and the talents; false when the
    // template file cannot be read.
    bool load() override;
    void destroy() override;
    virtual uint16_t getMaxFateLevel() const { return m_nMaxFateLevel; }
    virtual uint16_t getMaxLevel() const { return m_nMaxLevel; }
    // The item template id of the fate stones.
    virtual uint16_t getFateCostID() const { return m_nFateCostID; }

    // The template of the type id, or null.
    ZRN_PartnerTemplate* getPartnerTemplate(uint16_t typeId) const;
    // The must-kill skill name of the type's template, "" without template or skill.
    std::string getPartnerMustKillName(uint16_t typeId) const;
    // The first row with that key, or null.
    ZRN_PartnerExp* getPartnerExpByLevel(uint16_t level) const;
    ZRN_PartnerFate* getPartnerFateByFateLevel(uint16_t fateLevel) const;
    ZRN_PartnerTalent* getPartnerTalentById(uint16_t talentId) const;

    // The experience from level 1 to the level: every level row below it, at the star.
    uint64_t getExpUntilLevel(uint16_t level, uint8_t star) const;
    // The items that feed partner experience.
    void getCostItemVector(std::vector<uint32_t>& out) const { out = m_vCostItems; }

    // The picture and name of a partner type, "" when it is not listed.
    std::string getPartnerTypeRes(uint8_t type) const;
    std::string getPartnerTypeName(uint8_t type) const;

    // Adds the talents of the first `rank` talent ids of the template to the list (a rank
    // above the talent count adds them all); false for a missing template or one without
    // talents.
    bool getAttributeAddtionWithRank(const ZRN_PartnerTemplate* partner, Addtions& addtions, uint16_t rank) const;
    bool getAttributeAddtionWithRank(uint16_t typeId, Addtions& addtions, uint16_t rank) const;
    // Adds the fate row's fractions to the percents of types 1 (attack), 2 (hit points), 4 and
    // 6 (defence); false for a missing template or fate row.
    bool getAttributeAddtionWithFate(const ZRN_PartnerTemplate* partner, Addtions& addtions, uint16_t fateLevel) const;
    bool getAttributeAddtionWithFate(uint16_t typeId, Addtions& addtions, uint16_t fateLevel) const;

    // Kept for their callers: levels come from the level rows.
    int getExpByLevel(int) const { return 0; }
    int calLevelByExp(uint64_t) const { return 0; }

    bool queryRewardName(uint16_t typeId, std::string& name) const override;
    bool isEquipOrPartner(uint16_t typeId) const override;

private:
    bool loadCardData();
    bool loadFateData();
    bool loadExpData();
    bool loadTalents();

    std::vector<uint32_t> m_vCostItems;
    engine::RefVector<ZRN_PartnerExp> m_vLevels;
    engine::RefVector<ZRN_PartnerFate> m_vFates;
    engine::RefVector<ZRN_PartnerTalent> m_vTalents;
    uint16_t m_nMaxFateLevel;
    uint16_t m_nMaxLevel;
    uint16_t m_nFateCostID;
    std::unordered_map<uint16_t, engine::RefPtr<ZRN_PartnerTemplate>> m_mTemplates;
    std::unordered_map<uint8_t, engine::RefPtr<ZRN_CardDescriptionItem>> m_mPartnerTypes;
};
