/*
 * Fills one reward of a goods from the attributes of its XML element, leaving the fields untouched
 * when the node is null.
 */
#include "shops/ZRN_ShopGoodsRewardTemplate.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

bool ZRN_ShopGoodsRewardTemplate::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    auto number = [node](const char* name) { return node->intAttribute(name); };
    // The type keeps only 8 bits, so table values must stay within 0..255.
    m_nRewardType = static_cast<uint8_t>(number("RewardType"));
    m_nRewardValue = static_cast<uint32_t>(number("RewardValue"));
    m_nBuyNumOnce = static_cast<uint32_t>(number("BuyNumOnce"));
    m_nLevel = static_cast<uint32_t>(number("level"));
    m_nRanking = static_cast<uint32_t>(number("Ranking"));
    return true;
}
