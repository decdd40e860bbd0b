#pragma once

#include <cstdint>
#include <string>

#include <tinyxml2.h>

#include "framework/tables/ZRN_ClientData.h"

// A partner kind's static template, one "general" element of config/card.xml. Every partner
// has one look: the name, face and card getters give the first of the three whatever the index.
class ZRN_PartnerTemplate : public ZRN_ClientData
{
public:
    static constexpr int kLooks = 3;

    ZRN_PartnerTemplate();
    ~ZRN_PartnerTemplate() override;

    // The node-tree reader; false for a null node.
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

    // The table's reader; always true.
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
};
