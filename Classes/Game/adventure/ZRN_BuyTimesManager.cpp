/*
 * Loads the price lists of the daily purchases and looks up a price by purchase number. All the
 * lists go through the same loop, driven by a table of path and target list, and share one lookup.
 */
#include "adventure/ZRN_BuyTimesManager.h"

#include <vector>

#include "framework/tables/ZRN_XmlFile.h"

ZRN_BuyTimesManager::ZRN_BuyTimesManager() = default;

ZRN_BuyTimesManager::~ZRN_BuyTimesManager() = default;

bool ZRN_BuyTimesManager::load()
{
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(kFile);
    // A missing file still counts as a successful load, and the prices held so far stay in use.
    if (!file)
        return true;
    const std::pair<const char*, List*> lists[] = {
        {"rolebuy|rolebuyenergy|energybuy", &m_vEnergy},
        {"rolebuy|rolebuydiscover|discoverbug", &m_vFishing},
        {"rolebuy|rolebuyPVPtime|PVP", &m_vPvp},
        {"rolebuy|rolebuycoin|coinbug", &m_vCoin},
    };
    for (const auto& [path, list] : lists)
    {
        std::vector<ZRN_BuyTimesData*> rows;
        ZRN_XmlFile::readNodesByName<ZRN_BuyTimesData, ZRN_BuyTimesData>(file.get(), path, rows);
        if (!rows.empty())
            list->clear();
        list->reserve(list->size() + rows.size());
        for (ZRN_BuyTimesData* row : rows)
        {
            // The list must take its reference before the row's first one is released, or the
            // release would destroy the row.
            list->pushBack(row);
            row->release();
        }
    }
    return true;
}

void ZRN_BuyTimesManager::destroy()
{
    m_vCoin.clear();
    m_vFishing.clear();
    m_vPvp.clear();
    m_vEnergy.clear();
}

uint32_t ZRN_BuyTimesManager::getBuyTimes(const List& list, short n)
{
    // The match is exact, with no fallback to the last step: if the list prices purchases 1 and 2
    // at 50 and 100 gold, n = 2 gives 100 and n = 3 gives 0.
    for (const ZRN_BuyTimesData* row : list)
        if (static_cast<long>(row->getTimes()) == n)
            return row->getGold();
    return 0;
}
