/*
 * Loads the coin costs of item ranks from an XML file into an array of row objects and answers
 * lookups by scanning it.
 */
#include "items/ZRN_ItemRankCostCoin.h"

#include <vector>

#include "framework/tables/ZRN_XmlFile.h"
#include "items/ZRN_ItemRankCostCoinData.h"

ZRN_ItemRankCostCoin::ZRN_ItemRankCostCoin()
    : m_pRows(engine::RefArray::create())
{
}

ZRN_ItemRankCostCoin::~ZRN_ItemRankCostCoin() = default;

bool ZRN_ItemRankCostCoin::load()
{
    // Emptying first means a reload does not append to old rows, and a failed read leaves no costs
    // at all.
    destroy();
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(kRankFile);
    if (!file)
        return false;
    std::vector<ZRN_ItemRankCostCoinData*> rows;
    ZRN_XmlFile::readNodesByName<ZRN_ItemRankCostCoinData, ZRN_ItemRankCostCoinData>(file.get(), "ranks|rank", rows);
    for (ZRN_ItemRankCostCoinData* row : rows)
    {
        m_pRows->addObject(row);
        // The row is released only after the array has taken it, which leaves the array as its
        // holder.
        row->release();
    }
    return true;
}

void ZRN_ItemRankCostCoin::destroy()
{
    m_pRows->removeAllObjects();
}

int64_t ZRN_ItemRankCostCoin::getCostCoin(uint8_t star, uint16_t quality) const
{
    for (engine::Ref* object : *m_pRows)
    {
        auto* row = static_cast<ZRN_ItemRankCostCoinData*>(object);
        if (row->getStar() == star && row->getQuality() == quality)
            return row->getCoin();
    }
    // A missing row and a row that costs 0 look the same to the caller.
    return 0;
}
