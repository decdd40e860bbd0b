/*
 * Loads the arena titles and their rewards from two XML files into two lists, then answers lookups
 * by scanning those lists for a title id. Both loads go through one template helper, which
 * replaces a list only when the file yields rows.
 */
#include "arena/ZRN_TitleManager.h"

#include <vector>

#include "arena/ZRN_TitleData.h"
#include "arena/ZRN_TitleReward.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_XmlFile.h"

namespace
{
// The records of the path in the file, each held once by the list; false when there are none.
template <class T>
bool readInto(const ZRN_XmlFile* file, const char* path, engine::RefVector<T>& list)
{
    std::vector<T*> rows;
    ZRN_XmlFile::readNodesByName<T, T>(file, path, rows);
    if (rows.empty())
        return false;
    // Cleared only once new rows exist, so a failed read keeps the old list.
    list.clear();
    for (T* row : rows)
    {
        list.pushBack(row);
        // pushBack took the list's own reference; this drops the one the row came with.
        row->release();
    }
    return true;
}
} // namespace

ZRN_TitleManager::ZRN_TitleManager()
{
    m_vTitles.reserve(1);
    m_vRewards.reserve(1);
}

ZRN_TitleManager::~ZRN_TitleManager() = default;

bool ZRN_TitleManager::load()
{
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(kTitleFile);
    if (!file || !readInto(file.get(), "titles|title", m_vTitles))
        return false;
    // The result does not depend on the rewards: titles alone make a successful load.
    loadReward();
    return true;
}

void ZRN_TitleManager::loadReward()
{
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(kRewardFile);
    if (file)
        readInto(file.get(), "titles|reward", m_vRewards);
}

void ZRN_TitleManager::destroy()
{
    m_vTitles.clear();
}

ZRN_TitleData* ZRN_TitleManager::getTitleDataByID(uint8_t id) const
{
    for (ZRN_TitleData* title : m_vTitles)
        if (title->getID() == id)
            return title;
    return nullptr;
}

void ZRN_TitleManager::getTitleRewardString(std::string& out, uint8_t id) const
{
    // Without a matching row, out stays as it was.
    for (const ZRN_TitleReward* reward : m_vRewards)
        if (reward->getTitle() == id)
        {
            reward->getRewardString(out);
            return;
        }
}
