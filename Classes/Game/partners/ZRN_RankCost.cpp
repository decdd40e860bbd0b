/*
 * Loads the rank cost table and answers lookups by rank and by star. The root element carries the
 * item id and the rank limit of each star, and its child elements become the cost rows.
 */
#include "partners/ZRN_RankCost.h"

#include <string>

#include "base/RefPtr.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

ZRN_RankCost::ZRN_RankCost() : m_nNeedItemID(0), m_nMaxRanks{}
{
}

ZRN_RankCost::~ZRN_RankCost() = default;

// Only "rank_cost" elements are rows.
bool ZRN_RankCost::load()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    if (!root)
        return false;
    m_nNeedItemID = static_cast<uint16_t>(ZRN_XmlRow(root).UnsignedAttribute("item_id", 0));
    // Star numbers start at 1 and the array at 0: "max_rank_1" goes to index 0 and "max_rank_6" to
    // index 5.
    for (int star = 0; star < kStars; ++star)
        m_nMaxRanks[star] =
            static_cast<uint16_t>(ZRN_XmlRow(root).UnsignedAttribute(("max_rank_" + std::to_string(star + 1)).c_str(), 0));
    // Rows are appended, so destroy() has to come before a second load() or each row is held
    // twice.
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("rank_cost"); element;
         element = element->NextSiblingElement("rank_cost"))
    {
        auto row = engine::RefPtr<ZRN_RankCostData>::adopt(new ZRN_RankCostData());
        if (row->readTiXmlNode(element))
            m_vRows.pushBack(row.get());
    }
    return true;
}

void ZRN_RankCost::destroy()
{
    m_vRows.clear();
}

ZRN_RankCostData* ZRN_RankCost::getRankCostDataByRank(uint16_t rank) const
{
    for (ZRN_RankCostData* row : m_vRows)
        if (row->getRankLevel() == rank)
            return row;
    return nullptr;
}

uint16_t ZRN_RankCost::getMaxRankByStar(uint8_t star) const
{
    // The range test guards the index: star 6 reads index 5, while 0 and 7 give 0.
    return star >= 1 && star <= kStars ? m_nMaxRanks[star - 1] : 0;
}
