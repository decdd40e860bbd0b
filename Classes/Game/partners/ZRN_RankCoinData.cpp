/*
 * Reads one coin cost row, keyed by star and rank, from an XML node; a null node gives false and
 * leaves the fields unchanged.
 */
#include "partners/ZRN_RankCoinData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

ZRN_RankCoinData::ZRN_RankCoinData() : m_nStar(0), m_nRank(0), m_nCoin(0)
{
}

ZRN_RankCoinData::~ZRN_RankCoinData() = default;

bool ZRN_RankCoinData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nStar = static_cast<uint8_t>(node->uintAttribute("star"));
    m_nRank = static_cast<uint16_t>(node->uintAttribute("quality"));
    m_nCoin = node->intAttribute("coin");
    return true;
}
