#pragma once

#include <cstdint>

#include "framework/tables/ZRN_XmlData.h"

// One "fate" row of config/fate.xml: the points that complete a fate level and the bonuses
// it grants, in ten-thousandths.
class ZRN_PartnerFate : public ZRN_XmlData
{
public:
    ZRN_PartnerFate();
    ~ZRN_PartnerFate() override;

    bool readXmlData(const tinyxml2::XMLElement* element) override;
    virtual uint16_t getLevel() const { return m_nLevel; }
    virtual uint32_t getValue() const { return m_nValue; }
    virtual uint32_t getAtk() const { return m_nAtk; }
    virtual uint32_t getHp() const { return m_nHp; }
    virtual uint32_t getDefAdd() const { return m_nDef; }
    virtual uint32_t getSkillAdd() const { return m_nSkill; }
    virtual uint8_t getPerCost() const { return m_nPerCost; }

private:
    uint16_t m_nLevel;
    uint32_t m_nValue;
    uint32_t m_nAtk;
    uint32_t m_nHp;
    uint32_t m_nDef;
    uint32_t m_nSkill;
    uint8_t m_nPerCost;
};
