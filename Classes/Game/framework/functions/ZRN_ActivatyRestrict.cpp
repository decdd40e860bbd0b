/*
 * Reads an activity's type, role level and VIP level from an XML node and compares the two levels
 * with the player's at each isActivated call.
 */
#include "framework/functions/ZRN_ActivatyRestrict.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "framework/functions/ZRN_RoleLevelSource.h"

ZRN_ActivatyRestrict::ZRN_ActivatyRestrict() : m_nType(0), m_nRoleLevel(0), m_nVipLevel(0) {}

ZRN_ActivatyRestrict::~ZRN_ActivatyRestrict() = default;

ZRN_ActivatyRestrict* ZRN_ActivatyRestrict::create(const ZRN_XmlNode* node)
{
    auto* restrict = new ZRN_ActivatyRestrict();
    if (!restrict->readXmlNode(node))
    {
        restrict->release();
        return nullptr;
    }
    restrict->autorelease();
    return restrict;
}

bool ZRN_ActivatyRestrict::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nType = node->intAttribute("type");
    // The cast keeps the low 16 bits, so a level of 65536 would become 0 and restrict nothing; the
    // VIP level below wraps at 256 in the same way.
    m_nRoleLevel = static_cast<uint16_t>(node->uintAttribute("level"));
    m_nVipLevel = static_cast<uint8_t>(node->uintAttribute("vip"));
    return true;
}

bool ZRN_ActivatyRestrict::isActivated() const
{
    // Both bounds are inclusive: a required level of 30 admits a player at 30, and a requirement
    // of 0 admits everyone.
    return ZRN_RoleLevelSource::level() >= m_nRoleLevel && ZRN_RoleLevelSource::vipLevel() >= m_nVipLevel;
}
