/*
 * Holds one rank cost row, filled from an XML node's attributes.
 */
#include "items/ZRN_ItemRankCostCoinData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_ItemRankCostCoinData::ZRN_ItemRankCostCoinData()
    : m_nStar(0)
    , m_nQuality(0)
    , m_nCoin(0)
{
}

ZRN_ItemRankCostCoinData::~ZRN_ItemRankCostCoinData() = default;

bool ZRN_ItemRankCostCoinData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    // The casts keep only the low bits, so a star of 257 would be stored as 1.
    m_nStar = static_cast<uint8_t>(node->intAttribute("star"));
    m_nQuality = static_cast<uint16_t>(node->intAttribute("quality"));
    m_nCoin = node->intAttribute("coin");
    return true;
}
