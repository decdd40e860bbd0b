#include "partners/ZRN_PartnerTemplate.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlData.h"
#include "framework/tables/ZRN_XmlNode.h"

namespace
{
const char* const kNameAttributes[ZRN_PartnerTemplate::kLooks] = {"petname", "petname2", "petname3"};
const char* const kFaceAttributes[ZRN_PartnerTemplate::kLooks] = {"petface", "petface2", "petface3"};
const char* const kCardAttributes[ZRN_PartnerTemplate::kLooks] = {"petcard", "petcard2", "petcard3"};
} // namespace

ZRN_PartnerTemplate::ZRN_PartnerTemplate()
    : m_nTypeID(0), m_nStar(0), m_nKingdom(0), m_nCost(0), m_nAttack(0), m_nMaxHp(0), m_nRankGodID(0),
      m_nRankSaintID(0), m_nPartnerType(0), m_nAptitude(0)
{
}

ZRN_PartnerTemplate::~ZRN_PartnerTemplate() = default;

const std::string& ZRN_PartnerTemplate::getPartnerName(uint8_t) const
{
    return m_szNames[0];
}

const std::string& ZRN_PartnerTemplate::getPartnerNameByRank(uint8_t) const
{
    return m_szNames[0];
}

const std::string& ZRN_PartnerTemplate::getPartnerFace(uint8_t) const
{
    return m_szFaces[0];
}

const std::string& ZRN_PartnerTemplate::getPartnerCard(uint8_t) const
{
    return m_szCards[0];
}

bool ZRN_PartnerTemplate::readTiXmlElement(const tinyxml2::XMLElement* element)
{
    if (!element)
        return true;
    m_nTypeID = static_cast<uint16_t>(element->UnsignedAttribute("pettypeid", 0));
    m_nStar = static_cast<uint8_t>(element->UnsignedAttribute("gestar", 0));
    m_nKingdom = static_cast<uint8_t>(element->UnsignedAttribute("petkingdom", 0));
    m_nCost = element->UnsignedAttribute("petCost", 0);
    m_nAttack = element->UnsignedAttribute("petAttack", 0);
    m_nMaxHp = element->UnsignedAttribute("petHpMax", 0);
    m_nRankGodID = static_cast<uint16_t>(element->UnsignedAttribute("rankgod", 0));
    m_nRankSaintID = static_cast<uint16_t>(element->UnsignedAttribute("ranksaint", 0));
    m_nPartnerType = static_cast<uint8_t>(element->UnsignedAttribute("pettype", 0));
    m_nAptitude = static_cast<uint16_t>(element->UnsignedAttribute("aptitude", 0));
    ZRN_XmlData::queryStringAttribute(element, "petdescription", m_strDescription);
    for (int i = 0; i < kLooks; ++i)
    {
        ZRN_XmlData::queryStringAttribute(element, kNameAttributes[i], m_szNames[i]);
        ZRN_XmlData::queryStringAttribute(element, kFaceAttributes[i], m_szFaces[i]);
        ZRN_XmlData::queryStringAttribute(element, kCardAttributes[i], m_szCards[i]);
    }
    return true;
}

bool ZRN_PartnerTemplate::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    auto text = [node](const char* name) { return node->queryAttributeByName(name)->getString(); };
    auto number = [node](const char* name) { return node->queryAttributeByName(name)->uintValue(); };
    m_nTypeID = static_cast<uint16_t>(number("pettypeid"));
    m_nStar = static_cast<uint8_t>(number("gestar"));
    m_nKingdom = static_cast<uint8_t>(number("petkingdom"));
    m_nCost = number("petCost");
    m_nAttack = number("petAttack");
    m_nMaxHp = number("petHpMax");
    m_nRankGodID = static_cast<uint16_t>(number("rankgod"));
    m_nRankSaintID = static_cast<uint16_t>(number("ranksaint"));
    m_strDescription = text("petdescription");
    for (int i = 0; i < kLooks; ++i)
    {
        m_szNames[i] = text(kNameAttributes[i]);
        m_szFaces[i] = text(kFaceAttributes[i]);
        m_szCards[i] = text(kCardAttributes[i]);
    }
    return true;
}
