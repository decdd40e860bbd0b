/*
 * Loads the road's stages and boxes into two lists in file order and answers lookups by walking
 * the stages from the front. That order is the road itself: the successor of a stage is its
 * neighbour in the list, whatever the ids are.
 */
#include "adventure/ZRN_TrainerRoadConfigure.h"

#include <vector>

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlNode.h"

namespace
{
template <class T> void appendRecords(const ZRN_XmlNode* page, const char* name, engine::RefVector<T>& list)
{
    std::vector<T*> records;
    page->readNodesByName<T, T>(name, records);
    for (T* record : records)
    {
        list.pushBack(record);
        // The list holds its own reference, so the one that came with the record is given up.
        record->release();
    }
}
} // namespace

ZRN_TrainerRoadConfigure::ZRN_TrainerRoadConfigure() = default;

ZRN_TrainerRoadConfigure::~ZRN_TrainerRoadConfigure() = default;

bool ZRN_TrainerRoadConfigure::load()
{
    m_vDungeons.clear();
    m_vBoxes.clear();
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(kFile);
    if (!file)
        return false;
    ZRN_XmlNode::visitNodesByPath(file->getChilden(), "roads|page", [this](ZRN_XmlNode* page) {
        appendRecords(page, "dungeon", m_vDungeons);
        appendRecords(page, "box", m_vBoxes);
    });
    return true;
}

void ZRN_TrainerRoadConfigure::destroy() {}

uint16_t ZRN_TrainerRoadConfigure::getNextDungeonId(uint16_t id) const
{
    // With ids 3001, 3005, 3002 the successor of 3001 is 3005, and 3002 gives 0; testing i + 1
    // also keeps an empty list out of the loop.
    for (size_t i = 0; i + 1 < m_vDungeons.size(); ++i)
        if (m_vDungeons.at(i)->getId() == id)
            return m_vDungeons.at(i + 1)->getId();
    return 0;
}

ZRN_TrainerRoadDungeon* ZRN_TrainerRoadConfigure::getDungeonData(uint16_t id) const
{
    for (ZRN_TrainerRoadDungeon* stage : m_vDungeons)
        if (stage->getId() == id)
            return stage;
    return nullptr;
}
