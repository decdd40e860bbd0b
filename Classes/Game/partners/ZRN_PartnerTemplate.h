#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "base/RefVector.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_ClientData.h"

class ZRN_PartnerDestiny;
class ZRN_PartnerSkill;

// A partner kind's static template, one "general" element of config/card.xml. Every partner
// has one look: the name, face and card getters give the first of the three whatever the index.
class ZRN_PartnerTemplate : public ZRN_ClientData
{
public:
    static constexpr int kLooks = 3;
    static constexpr int kSkillSlots = 10;
    static constexpr int kDestinySlots = 6;

    // The growth of a base value: (base x (1 + 0.05 (level - 1)) x 1.1^rank + flat) x
    // (1 + percent), in single precision.
    static float calcAttributeWithAddtion(float base, uint16_t level, uint16_t rank, float flat, float percent);
    static float calcAttribute(float base, uint16_t level, uint16_t rank);
    // A grown value as the whole number a record holds: 0 for a negative or not-a-number value,
    // the largest u32 for one beyond it (a rank of 256 grows past any u32).
    static uint32_t toAttributeValue(float value);

    ZRN_PartnerTemplate();
    ~ZRN_PartnerTemplate() override;

    // The node-tree reader: the scalars but "aptitude" and "pettype", the attributes with their
    // percent flag, skills and bonds, no talents; false for a null node.
    bool readXmlNode(const ZRN_XmlNode* node) override;

    virtual uint16_t getTypeID() const { return m_nTypeID; }
    virtual uint8_t getStar() const { return m_nStar; }
    virtual uint8_t getKingdom() const { return m_nKingdom; }
    virtual uint32_t getCost() const { return m_nCost; }
    virtual uint32_t getAttack() const { return m_nAttack; }
    virtual uint32_t getMaxHp() const { return m_nMaxHp; }
    virtual uint16_t getRankGodID() const { return m_nRankGodID; }
    virtual uint16_t getRankSaintID() const { return m_nRankSaintID; }
    virtual uint8_t getPartnerType() const { return m_nPartnerType; }
    virtual uint16_t getAptitude() const { return m_nAptitude; }
    virtual const std::string& getDescription() const { return m_strDescription; }

    uint8_t getAttackType() const { return m_nPartnerType; }
    const std::string& getPartnerName(uint8_t look) const;
    const std::string& getPartnerNameByRank(uint8_t rank) const;
    const std::string& getPartnerFace(uint8_t look) const;
    const std::string& getPartnerCard(uint8_t look) const;
    // Every partner has one look, whose shape text is empty.
    std::string getShape(uint8_t) const { return std::string(); }

    const engine::RefVector<ZRN_Attribute>& getAttributeList() const { return m_vAttributes; }
    // The first basic attribute of the type, or null; its value, 0 when absent.
    ZRN_Attribute* getAttributeByType(uint8_t type) const;
    float getBasicAttributeByType(uint8_t type) const;

    // The skill id at index 0..9 (index 1 holds the must-kill skill), 0 above.
    uint16_t getSkillIDByIndex(uint8_t index) const;
    // That skill from the skill table; null for id 0 or an id the table lacks.
    ZRN_PartnerSkill* getSkillByIndex(uint8_t index) const;
    // The name of the skill at index 1, "" when there is none.
    std::string getMustKillName() const;
    // The bond of the bond id at index 0..5 from the bond table, null above or when unknown.
    const ZRN_PartnerDestiny* getDestinyIDByIndex(uint8_t index) const;
    // False, appending nothing, when the first bond id is 0; else appends the known bonds in
    // order and tells whether the list is then non-empty.
    bool getDestinys(std::vector<const ZRN_PartnerDestiny*>& out) const;
    bool hasDestiny() const { return m_nDestinyIDs[0] != 0; }
    bool hasTalents() const { return !m_vTalentIDs.empty(); }
    const std::vector<uint16_t>& getTalentIDs() const { return m_vTalentIDs; }

    // "name +value " per basic attribute except types 1, 2, 11 and 12 (hundredths of a percent
    // for 13 and 14); true when anything was written.
    bool getTenlentString(std::string& out) const;

    // The table's reader: scalars, "Atrributes" / "Attribute" (never percent), "skills" /
    // "skill" (at most 10), "destinys" / "destiny" (at most 6), "talents|talent"; always true.
    bool readTiXmlElement(const tinyxml2::XMLElement* element);

private:
    uint16_t m_nTypeID;
    uint8_t m_nStar;
    uint8_t m_nKingdom;
    uint32_t m_nCost;
    uint32_t m_nAttack;
    uint32_t m_nMaxHp;
    uint16_t m_nRankGodID;
    uint16_t m_nRankSaintID;
    uint8_t m_nPartnerType;
    uint16_t m_nAptitude;
    std::string m_strDescription;
    std::string m_szNames[kLooks];
    std::string m_szFaces[kLooks];
    std::string m_szCards[kLooks];
    engine::RefVector<ZRN_Attribute> m_vAttributes;
    uint16_t m_nSkillIDs[kSkillSlots];
    uint16_t m_nDestinyIDs[kDestinySlots];
    std::vector<uint16_t> m_vTalentIDs;
};
