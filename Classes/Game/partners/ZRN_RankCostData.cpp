/*
 * Reads one rank cost row, either from a tinyxml2 element or from the framework's own node type.
 * Both readers fill the same five fields from the same attribute names, so a change to one has to
 * be made in the other.
 */
#include "partners/ZRN_RankCostData.h"

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"
#include "framework/tables/ZRN_XmlRow.h"

ZRN_RankCostData::ZRN_RankCostData() : m_nRankLevel(0), m_nNeedLevel(0), m_nCostCoin(0), m_nCostItem(0), m_nCostCard(0)
{
}

ZRN_RankCostData::~ZRN_RankCostData() = default;

bool ZRN_RankCostData::readTiXmlNode(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // Ranks, levels and card counts are narrowed to 16 bits and must stay below 65536; the coin
    // and item costs keep 32 bits.
    m_nRankLevel = static_cast<uint16_t>(row.UnsignedAttribute("rank_lv", 0));
    m_nNeedLevel = static_cast<uint16_t>(row.UnsignedAttribute("need_lv", 0));
    m_nCostCoin = row.UnsignedAttribute("cost", 0);
    m_nCostItem = row.UnsignedAttribute("item_cost", 0);
    m_nCostCard = static_cast<uint16_t>(row.UnsignedAttribute("card_cost", 0));
    return true;
}

bool ZRN_RankCostData::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    // Captures the node only to shorten the reads below; the null test has to come before it.
    auto number = [node](const char* name) { return node->uintAttribute(name); };
    m_nRankLevel = static_cast<uint16_t>(number("rank_lv"));
    m_nNeedLevel = static_cast<uint16_t>(number("need_lv"));
    m_nCostCoin = number("cost");
    m_nCostItem = number("item_cost");
    m_nCostCard = static_cast<uint16_t>(number("card_cost"));
    return true;
}
