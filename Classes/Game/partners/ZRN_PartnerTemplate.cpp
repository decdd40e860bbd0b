/*
 * Holds the fixed data of one partner kind and computes how its base values grow with level and
 * rank. One of two readers fills it, readTiXmlElement from a tinyxml2 element or readXmlNode from
 * a node tree, and the getters then serve the stored values. Skills and bonds are kept as ids and
 * looked up in their own tables at each call, so those getters depend on what the tables hold at
 * that moment.
 */
#include "partners/ZRN_PartnerTemplate.h"

#include "battle/ZRN_PartnerSkillData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlAttribute.h"
#include "framework/tables/ZRN_XmlData.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "partners/ZRN_DestinyData.h"

namespace
{
// The same index in the three arrays names the same look. The order matters, because the getters
// return entry 0, which is read from "petname", "petface" and "petcard".
const char* const kNameAttributes[ZRN_PartnerTemplate::kLooks] = {"petname", "petname2", "petname3"};
const char* const kFaceAttributes[ZRN_PartnerTemplate::kLooks] = {"petface", "petface2", "petface3"};
const char* const kCardAttributes[ZRN_PartnerTemplate::kLooks] = {"petcard", "petcard2", "petcard3"};
} // namespace

// Both id arrays start zeroed, and id 0 stands for an empty slot.
ZRN_PartnerTemplate::ZRN_PartnerTemplate()
    : m_nTypeID(0), m_nStar(0), m_nKingdom(0), m_nCost(0), m_nAttack(0), m_nMaxHp(0), m_nRankGodID(0),
      m_nRankSaintID(0), m_nPartnerType(0), m_nAptitude(0), m_nSkillIDs{}, m_nDestinyIDs{}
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

// The flat bonus is added after level and rank growth but before the percentage, which is a
// fraction. Base 100 at level 11 and rank 2 with flat 10 and percent 0.5 gives 100 x 1.5 x 1.21 =
// 181.5, then 191.5, then 287.25.
float ZRN_PartnerTemplate::calcAttributeWithAddtion(float base, uint16_t level, uint16_t rank, float flat,
                                                   float percent)
{
    // Level 1 leaves the base unchanged. The subtraction is done in signed int, so level 0 gives a
    // factor of 0.95 instead of wrapping around.
    const float levelTerm = 1.f + 0.05f * static_cast<float>(static_cast<int>(level) - 1);
    return (base * levelTerm * std::pow(1.1f, static_cast<float>(rank)) + flat) * (1.f + percent);
}

float ZRN_PartnerTemplate::calcAttribute(float base, uint16_t level, uint16_t rank)
{
    // Zero for both bonuses leaves only the growth: base 100 at level 11 and rank 2 gives about
    // 181.5.
    return calcAttributeWithAddtion(base, level, rank, 0.f, 0.f);
}

uint32_t ZRN_PartnerTemplate::toAttributeValue(float value)
{
    // Written as a negated test because each comparison with not-a-number is false; "value <= 0"
    // would let it through to the cast.
    if (!(value > 0.f))
        return 0;
    // 4294967296 is the first float past the range; compare in double so that it stays exact.
    if (static_cast<double>(value) >= 4294967295.0)
        return std::numeric_limits<uint32_t>::max();
    // The fraction is cut off, not rounded: 287.25 becomes 287. The checks above must come first,
    // since casting a float outside the target's range is undefined.
    return static_cast<uint32_t>(value);
}

// The result still belongs to m_vAttributes, which both readers clear, so do not keep the bare
// pointer across a new read.
ZRN_Attribute* ZRN_PartnerTemplate::getAttributeByType(uint8_t type) const
{
    for (ZRN_Attribute* attribute : m_vAttributes)
        if (attribute->getType() == type)
            return attribute;
    return nullptr;
}

float ZRN_PartnerTemplate::getBasicAttributeByType(uint8_t type) const
{
    const ZRN_Attribute* attribute = getAttributeByType(type);
    return attribute ? attribute->getValue() : 0.f;
}

uint16_t ZRN_PartnerTemplate::getSkillIDByIndex(uint8_t index) const
{
    return index < kSkillSlots ? m_nSkillIDs[index] : 0;
}

ZRN_PartnerSkill* ZRN_PartnerTemplate::getSkillByIndex(uint8_t index) const
{
    const uint16_t id = getSkillIDByIndex(index);
    // An index past the slots also arrives here as id 0, so it ends in null without a table
    // lookup.
    return id == 0 ? nullptr : ZRN_PartnerSkillData::getInstance()->getSkillByID(id);
}

std::string ZRN_PartnerTemplate::getMustKillName() const
{
    const ZRN_PartnerSkill* skill = getSkillByIndex(1);
    return skill ? skill->getName() : std::string();
}

const ZRN_PartnerDestiny* ZRN_PartnerTemplate::getDestinyIDByIndex(uint8_t index) const
{
    // Testing hasInstance first makes a query made before the bond table exists give null.
    if (index >= kDestinySlots || !ZRN_DestinyData::hasInstance())
        return nullptr;
    return ZRN_DestinyData::getInstance()->getPartnerDestiny(m_nDestinyIDs[index]);
}

bool ZRN_PartnerTemplate::getDestinys(std::vector<const ZRN_PartnerDestiny*>& out) const
{
    if (!hasDestiny())
        return false;
    for (uint8_t i = 0; i < kDestinySlots; ++i)
        if (const ZRN_PartnerDestiny* destiny = getDestinyIDByIndex(i))
            out.push_back(destiny);
    // Entries the caller already had in out count too: a list that came in with two gives true
    // even if no bond was added.
    return !out.empty();
}

bool ZRN_PartnerTemplate::getTenlentString(std::string& out) const
{
    // The length on entry is kept so that text already in out does not count as written.
    const size_t before = out.size();
    char value[64];
    for (const ZRN_Attribute* attribute : m_vAttributes)
    {
        const uint8_t type = attribute->getType();
        if (type == 1 || type == 2 || type == 11 || type == 12)
            continue;
        // Types 13 and 14 are stored as hundredths of a percent, so 1500 is written as " +15% ";
        // another type with value 40 gives " +40 ".
        if (type == 13 || type == 14)
            std::snprintf(value, sizeof value, " +%.0f%% ", attribute->getValue() / 100.f);
        else
            std::snprintf(value, sizeof value, " +%.0f ", attribute->getValue());
        out += attribute->getName();
        out += value;
    }
    return out.size() > before;
}

bool ZRN_PartnerTemplate::readTiXmlElement(const tinyxml2::XMLElement* element)
{
    // A null element leaves the template unchanged and still counts as success, whereas
    // readXmlNode returns false for a null node.
    if (!element)
        return true;
    const ZRN_XmlRow row(element);
    m_nTypeID = static_cast<uint16_t>(row.UnsignedAttribute("pettypeid", 0));
    m_nStar = static_cast<uint8_t>(row.UnsignedAttribute("gestar", 0));
    m_nKingdom = static_cast<uint8_t>(row.UnsignedAttribute("petkingdom", 0));
    m_nCost = row.UnsignedAttribute("petCost", 0);
    m_nAttack = row.UnsignedAttribute("petAttack", 0);
    m_nMaxHp = row.UnsignedAttribute("petHpMax", 0);
    m_nRankGodID = static_cast<uint16_t>(row.UnsignedAttribute("rankgod", 0));
    m_nRankSaintID = static_cast<uint16_t>(row.UnsignedAttribute("ranksaint", 0));
    m_nPartnerType = static_cast<uint8_t>(row.UnsignedAttribute("pettype", 0));
    m_nAptitude = static_cast<uint16_t>(row.UnsignedAttribute("aptitude", 0));
    ZRN_XmlData::queryStringAttribute(row, "petdescription", m_strDescription);
    for (int i = 0; i < kLooks; ++i)
    {
        ZRN_XmlData::queryStringAttribute(row, kNameAttributes[i], m_szNames[i]);
        ZRN_XmlData::queryStringAttribute(row, kFaceAttributes[i], m_szFaces[i]);
        ZRN_XmlData::queryStringAttribute(row, kCardAttributes[i], m_szCards[i]);
    }

    m_vAttributes.clear();
    // The odd spelling is the element name sought in the data, and readXmlNode uses it as well;
    // changing it here alone would find no attributes.
    if (const tinyxml2::XMLElement* list = element->FirstChildElement("Atrributes"))
    {
        m_vAttributes.reserve(ZRN_XmlFile::countChildElements(list, "Attribute"));
        for (const tinyxml2::XMLElement* item = list->FirstChildElement("Attribute"); item;
             item = item->NextSiblingElement("Attribute"))
        {
            // The final false is the percent flag, which this reader sets the same for each
            // attribute.
            auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(
                static_cast<uint8_t>(ZRN_XmlRow(item).IntAttribute("Type")), ZRN_XmlRow(item).FloatAttribute("Value", 0.f), false));
            m_vAttributes.pushBack(attribute.get());
        }
    }

    // Stores ids in document order from index 0 and stops once the slots are full. On a new
    // template with three skills, indexes 0 to 2 are filled and the rest stay 0 from the
    // constructor.
    auto fillIds = [element](const char* listName, const char* itemName, const char* key, uint16_t* ids, int slots) {
        int n = 0;
        if (const tinyxml2::XMLElement* list = element->FirstChildElement(listName))
            for (const tinyxml2::XMLElement* item = list->FirstChildElement(itemName); item && n < slots;
                 item = item->NextSiblingElement(itemName))
                ids[n++] = static_cast<uint16_t>(ZRN_XmlRow(item).IntAttribute(key));
    };
    fillIds("skills", "skill", "skillID", m_nSkillIDs, kSkillSlots);
    fillIds("destinys", "destiny", "destinyID", m_nDestinyIDs, kDestinySlots);

    m_vTalentIDs.clear();
    if (const tinyxml2::XMLElement* list = element->FirstChildElement("talents"))
    {
        // The count only sizes the memory ahead; the loop below decides what is stored.
        m_vTalentIDs.reserve(ZRN_XmlFile::countChildElements(list, "talent"));
        for (const tinyxml2::XMLElement* item = list->FirstChildElement("talent"); item;
             item = item->NextSiblingElement("talent"))
            m_vTalentIDs.push_back(static_cast<uint16_t>(ZRN_XmlRow(item).UnsignedAttribute("talentID", 0)));
    }
    return true;
}

bool ZRN_PartnerTemplate::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    auto text = [node](const char* name) { return node->attributeText(name); };
    auto number = [node](const char* name) { return node->uintAttribute(name); };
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

    m_vAttributes.clear();
    // The path names one element level per part, split by "|". An attribute that fails to read is
    // left out and the walk goes on to the next.
    ZRN_XmlNode::visitNodesByPath(node->getChilden(), "Atrributes|Attribute", [this](ZRN_XmlNode* item) {
        auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute());
        if (attribute->readXmlNode(item))
            m_vAttributes.pushBack(attribute.get());
    });
    auto fillIds = [node](const char* path, const char* key, uint16_t* ids, int slots) {
        // Zeroed first, so that a shorter list read later leaves no ids from the earlier one.
        std::fill(ids, ids + slots, uint16_t(0));
        int n = 0;
        ZRN_XmlNode::visitNodesByPath(node->getChilden(), path, [&](ZRN_XmlNode* item) {
            // The visitor returns nothing and so cannot end the walk; items past the last slot,
            // such as an eleventh skill, are visited but dropped.
            if (n < slots)
                ids[n++] = static_cast<uint16_t>(item->uintAttribute(key));
        });
    };
    fillIds("skills|skill", "skillID", m_nSkillIDs, kSkillSlots);
    fillIds("destinys|destiny", "destinyID", m_nDestinyIDs, kDestinySlots);
    return true;
}
