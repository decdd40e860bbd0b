#pragma once

#include <cstdint>
#include <string>

#include "base/RefVector.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_XmlData.h"

// One "talent" row of config/talent.xml: the attributes a rank step grants.
class ZRN_PartnerTalent : public ZRN_XmlData
{
public:
    ZRN_PartnerTalent();
    ~ZRN_PartnerTalent() override;

    // "talentID", "description", "rank_need" and the "attr" children; the attribute list stops
    // at the first child that fails to read.
    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual uint16_t getTalentId() const { return m_nTalentID; }
    virtual const std::string& getDescription() const { return m_strDescription; }
    virtual uint8_t getRankLevel() const { return m_nRankNeed; }

    const engine::RefVector<ZRN_Attribute>& getAttributes() const { return m_vAttributes; }

private:
    uint16_t m_nTalentID;
    std::string m_strDescription;
    uint8_t m_nRankNeed;
    engine::RefVector<ZRN_Attribute> m_vAttributes;
};
