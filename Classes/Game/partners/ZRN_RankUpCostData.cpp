/*
 * Reads one item type and its amount from an XML node; a null node gives false and keeps the old
 * values.
 */
#include "partners/ZRN_RankUpCostData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_RankUpCostData::ZRN_RankUpCostData() : m_nItemTypeID(0), m_nNum(0)
{
}

ZRN_RankUpCostData::~ZRN_RankUpCostData() = default;

bool ZRN_RankUpCostData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nItemTypeID = static_cast<uint16_t>(node->uintAttribute("typeid"));
    m_nNum = node->uintAttribute("num");
    return true;
}
