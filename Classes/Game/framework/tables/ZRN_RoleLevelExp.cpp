/*
 * Fills one level record from the attributes of a converted node; the level is narrowed to 16
 * bits, so 65537 would become level and key 1.
 */
#include "framework/tables/ZRN_RoleLevelExp.h"

#include "framework/tables/ZRN_XmlNode.h"

ZRN_RoleLevelExp::ZRN_RoleLevelExp()
    : m_nLevel(0)
    , m_nExp(0)
{
}

ZRN_RoleLevelExp::~ZRN_RoleLevelExp() = default;

bool ZRN_RoleLevelExp::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nLevel = static_cast<uint16_t>(node->uintAttribute("value"));
    m_nExp = static_cast<uint32_t>(node->uintAttribute("exp"));
    return true;
}

int ZRN_RoleLevelExp::getKey() const
{
    return m_nLevel;
}
