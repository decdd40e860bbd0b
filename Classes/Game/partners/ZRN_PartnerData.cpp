/*
 * Holds a partner's server record and derives from it the display strings, attributes, bonuses and
 * sort key. The template is looked up lazily by type id and feeds nearly every derived value.
 * Attribute reads take one of two paths: server values for a team member, a calculation from
 * template, level, rank and bonuses for others. The plain setters refresh neither the key nor the
 * bonuses, so a caller changing rank, level or fate level has to run fixData, and
 * syncAttrbuteAddtion for the bonuses.
 */
#include "partners/ZRN_PartnerData.h"

#include <algorithm>
#include <ostream>

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_AttributeAddtion.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"

namespace
{
// The types of the 16 values of 10417, in order.
const uint8_t kDetailTypes[] = {11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6, 20, 21};

// Keeps an oversized field from carrying into the digits of the more important field to its left.
uint64_t clamped(unsigned value, unsigned max)
{
    return std::min(value, max);
}
} // namespace

ZRN_PartnerData::ZRN_PartnerData()
    : m_nUid(0), m_nTypeId(0), m_nRank(0), m_nLevel(0), m_nFateLevel(0), m_nAttack(0), m_nMaxHp(0), m_nFightPower(0),
      m_nExp(0), m_nWeight(0), m_bInTeam(false)
{
}

ZRN_PartnerData::~ZRN_PartnerData() = default;

ZRN_PartnerData* ZRN_PartnerData::create(uint16_t typeId, uint16_t level, uint16_t rank)
{
    if (!ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId))
        return nullptr;
    auto* partner = new ZRN_PartnerData();
    partner->setTypeId(typeId);
    partner->m_nLevel = level;
    partner->m_nRank = rank;
    // The new record's max hp is still 0, so this fills attack and max hp from the template as
    // well as building the key.
    partner->fixData();
    partner->autorelease();
    return partner;
}

bool ZRN_PartnerData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    // Checking the whole record size first is what allows the reads below to ignore their results
    // and never leave a half-filled record.
    if (buffer.getRemaining() < kWireSize)
        return false;
    uint16_t typeId = 0;
    buffer.readU64(m_nUid);
    buffer.readU16(typeId);
    buffer.readU16(m_nRank);
    buffer.readU16(m_nLevel);
    buffer.readU16(m_nFateLevel);
    buffer.readU32(m_nAttack);
    buffer.readU32(m_nMaxHp);
    buffer.readU64(m_nFightPower);
    buffer.readU64(m_nExp);
    setTypeId(typeId);
    return true;
}

void ZRN_PartnerData::print(std::ostream& out) const
{
    out << "partner uid=" << m_nUid << " type=" << m_nTypeId << " rank=" << m_nRank << " level=" << m_nLevel
        << " fate=" << m_nFateLevel << " attack=" << m_nAttack << " hp=" << m_nMaxHp << " power=" << m_nFightPower
        << " exp=" << m_nExp << '\n';
}

void ZRN_PartnerData::setTypeId(uint16_t typeId)
{
    // The cached template belongs to the old type id; dropping it makes the next
    // getPartnerTemplate call look up the new one.
    if (typeId != m_nTypeId)
        m_pTemplate = nullptr;
    m_nTypeId = typeId;
}

void ZRN_PartnerData::setServerValues(uint32_t attack, uint32_t maxHp)
{
    m_nAttack = attack;
    m_nMaxHp = maxHp;
}

ZRN_PartnerTemplate* ZRN_PartnerData::getPartnerTemplate() const
{
    // A failed lookup is not remembered: while the pointer is null, each call tries again, so a
    // record made before the table exists still finds its template later.
    if (!m_pTemplate && ZRN_PartnerTemplateData::hasInstance())
        m_pTemplate = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(m_nTypeId);
    return m_pTemplate.get();
}

std::string ZRN_PartnerData::getName(const ZRN_PartnerTemplate* partner, uint16_t rank)
{
    std::string name = partner ? partner->getPartnerName(0) : std::string();
    if (rank > 0)
        name += "+" + std::to_string(rank);
    return name;
}

std::string ZRN_PartnerData::getCard() const
{
    const ZRN_PartnerTemplate* partner = getPartnerTemplate();
    return partner ? partner->getPartnerCard(0) : std::string();
}

std::string ZRN_PartnerData::getIcon() const
{
    const ZRN_PartnerTemplate* partner = getPartnerTemplate();
    return partner ? partner->getPartnerFace(0) : std::string();
}

std::string ZRN_PartnerData::getShapeString() const
{
    const ZRN_PartnerTemplate* partner = getPartnerTemplate();
    return partner ? partner->getShape(0) : std::string();
}

float ZRN_PartnerData::getAttributeByType(uint8_t type) const
{
    // Types 1 and 2 come from the record itself and the rest from the list filled by resetProperty
    // or pushOnlineAttribute. A type missing from that list counts as 0, with no fallback to the
    // template.
    if (m_bInTeam)
    {
        if (type == 1)
            return static_cast<float>(m_nAttack);
        if (type == 2)
            return static_cast<float>(m_nMaxHp);
        for (const ZRN_Attribute* attribute : m_vServerAttributes)
            if (attribute->getType() == type)
                return attribute->getValue();
        return 0.f;
    }
    const ZRN_PartnerTemplate* partner = getPartnerTemplate();
    const float base = partner ? partner->getBasicAttributeByType(type) : 0.f;
    // A type without a bonus entry uses 0 for both the flat and the percent part, leaving plain
    // growth by level and rank.
    const std::shared_ptr<ZRN_AttributeAddtion> addtion = getAttributeAddtionByType(type);
    const float flat = addtion ? static_cast<float>(addtion->getValue()) : 0.f;
    const float percent = addtion ? addtion->getPercent() : 0.f;
    return ZRN_PartnerTemplate::calcAttributeWithAddtion(base, m_nLevel, m_nRank, flat, percent);
}

uint32_t ZRN_PartnerData::getAttack() const
{
    return ZRN_PartnerTemplate::toAttributeValue(getAttributeByType(1));
}

uint32_t ZRN_PartnerData::getMaxHp() const
{
    return ZRN_PartnerTemplate::toAttributeValue(getAttributeByType(2));
}

std::shared_ptr<ZRN_AttributeAddtion> ZRN_PartnerData::getAttributeAddtionByType(uint8_t type) const
{
    for (const auto& addtion : m_vAddtions)
        if (addtion->getType() == type)
            return addtion;
    return nullptr;
}

void ZRN_PartnerData::fixData()
{
    const ZRN_PartnerTemplate* partner = getPartnerTemplate();
    // Only max hp marks missing server values, so a sent attack is overwritten too when max hp is
    // 0. The bonuses are not part of these two results.
    if (m_nMaxHp == 0 && partner)
    {
        m_nAttack = ZRN_PartnerTemplate::toAttributeValue(
            ZRN_PartnerTemplate::calcAttribute(static_cast<float>(partner->getAttack()), m_nLevel, m_nRank));
        m_nMaxHp = ZRN_PartnerTemplate::toAttributeValue(
            ZRN_PartnerTemplate::calcAttribute(static_cast<float>(partner->getMaxHp()), m_nLevel, m_nRank));
    }
    calcWeightValue();
}

uint64_t ZRN_PartnerData::weightOf(bool inTeam, unsigned star, unsigned rank, unsigned fateLevel, unsigned level,
                                   unsigned aptitude, uint16_t typeId)
{
    // The leading 1 fixes the key at 17 digits, which fit in 64 bits. In team, star 5, rank 3,
    // fate level 2, level 40, aptitude 12 and type 1001 give 1 1 5 03 02 040 12 64534, that is
    // 11503020401264534.
    uint64_t key = 1;
    key = key * 10 + (inTeam ? 1 : 0);
    key = key * 10 + clamped(star, 9);
    key = key * 100 + clamped(rank, 99);
    key = key * 100 + clamped(fateLevel, 99);
    key = key * 1000 + clamped(level, 999);
    key = key * 100 + clamped(aptitude, 99);
    // Subtracting from 65535 makes the lower type id win a tie, and the result always fits its
    // five digits.
    key = key * 100000 + (65535u - typeId);
    return key;
}

void ZRN_PartnerData::calcWeightValue()
{
    const ZRN_PartnerTemplate* partner = getPartnerTemplate();
    // Without a template there is no star or aptitude, so the previous key stays.
    if (!partner)
        return;
    m_nWeight = weightOf(m_bInTeam, partner->getStar(), m_nRank, m_nFateLevel, m_nLevel, partner->getAptitude(),
                         m_nTypeId);
}

void ZRN_PartnerData::syncAttrbuteAddtion()
{
    m_vAddtions.clear();
    // At rank 0 and fate level 0 or 1 the list just cleared stays empty.
    if (m_nRank == 0 && m_nFateLevel <= 1)
        return;
    const ZRN_PartnerTemplateData* table = ZRN_PartnerTemplateData::getInstance();
    const ZRN_PartnerTemplate* partner = getPartnerTemplate();
    table->getAttributeAddtionWithRank(partner, m_vAddtions, m_nRank);
    table->getAttributeAddtionWithFate(partner, m_vAddtions, m_nFateLevel);
}

void ZRN_PartnerData::setIsInTeam(bool inTeam, bool askDetail)
{
    m_bInTeam = inTeam;
    if (inTeam && askDetail && m_nUid != 0)
        ZRN_PartnerDataCenter::send_partner_detail(m_nUid);
    // The team flag is the highest varying digit of the key, so any change of it moves the partner
    // in a sorted list.
    calcWeightValue();
}

bool ZRN_PartnerData::resetProperty(ZRN_MsgBuffer& buffer)
{
    constexpr size_t kCount = sizeof kDetailTypes;
    // Each type takes two bytes. The test comes before the clear, so a short body keeps the old
    // attributes.
    if (buffer.getRemaining() < kCount * 2)
        return false;
    m_vServerAttributes.clear();
    for (uint8_t type : kDetailTypes)
    {
        uint16_t value = 0;
        buffer.readU16(value);
        auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(type, value, false));
        m_vServerAttributes.pushBack(attribute.get());
    }
    // getAttack and getMaxHp never search the list being rebuilt: a team member returns its stored
    // fields for types 1 and 2, and other partners calculate them.
    for (uint8_t type : {uint8_t(1), uint8_t(2)})
    {
        const float value = static_cast<float>(type == 1 ? getAttack() : getMaxHp());
        auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(type, value, false));
        m_vServerAttributes.pushBack(attribute.get());
    }
    return true;
}
