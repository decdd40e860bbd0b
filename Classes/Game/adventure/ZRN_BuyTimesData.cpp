/*
 * Copies the number and price of one purchase step from its node, refusing a null node before any
 * field changes.
 */
#include "adventure/ZRN_BuyTimesData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_BuyTimesData::~ZRN_BuyTimesData() = default;

bool ZRN_BuyTimesData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nTimes = node->uintAttribute("times");
    m_nGold = node->uintAttribute("gold");
    return true;
}
