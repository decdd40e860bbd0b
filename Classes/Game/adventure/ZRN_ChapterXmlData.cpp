/*
 * Holds one chapter's configuration and loads its dungeons on demand. readXmlData fills in the
 * chapter itself with its star chests, while the dungeons stay in a separate file per chapter that
 * is first read when getDungeons or getDungeonById needs it. The chapter id must therefore be set
 * before the dungeons are requested, as it forms the file name.
 */
#include "adventure/ZRN_ChapterXmlData.h"

#include <cstdio>

#include "framework/tables/ZRN_XmlFile.h"

bool ZRN_ChapterXmlData::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nId = row.UnsignedAttribute("id", 0);
    m_nResId = row.UnsignedAttribute("bg", 0);
    m_nNeedLv = static_cast<uint16_t>(row.UnsignedAttribute("lv_need", 0));
    // Cleared before the query so that text from an earlier read cannot survive when the attribute
    // is absent.
    m_strIcon.clear();
    queryStringAttribute(row, "icon", m_strIcon);
    m_strName.clear();
    queryStringAttribute(row, "name", m_strName);
    m_dotPos = ZRN_DungeonData::readPosition(row.Attribute("dot"));
    m_actPos = ZRN_DungeonData::readPosition(row.Attribute("act"));
    m_passPos = ZRN_DungeonData::readPosition(row.Attribute("pas"));
    m_vRewards.clear();
    for (const tinyxml2::XMLElement* e = element->FirstChildElement("rewards"); e; e = e->NextSiblingElement("rewards"))
    {
        std::shared_ptr<ZRN_ChapterReward> chest = makeSharedXmlData<ZRN_ChapterReward>();
        // The result can be ignored, since the read fails only on a null element and the loop
        // condition excludes that.
        chest->readXmlData(e);
        m_vRewards.push_back(chest);
    }
    return true;
}

std::shared_ptr<ZRN_ChapterReward> ZRN_ChapterXmlData::getChapterRewardByIndex(int index) const
{
    // The sign is tested before the cast, because -1 would turn into a huge unsigned value.
    if (index < 0 || static_cast<size_t>(index) >= m_vRewards.size())
        return nullptr;
    return m_vRewards[static_cast<size_t>(index)];
}

void ZRN_ChapterXmlData::loadDungeons()
{
    // A filled list is never read again. An empty one, as after a failed read, is tried again on
    // the next call.
    if (!m_vDungeons.empty())
        return;
    // The longest path, with a ten-digit id, has 37 characters and fits with its terminator.
    char path[64];
    std::snprintf(path, sizeof(path), "config/chapter/chapter_%u.xml", static_cast<unsigned>(m_nId));
    loadChapter(path, m_vDungeons);
}

const ZRN_ChapterXmlData::Dungeons& ZRN_ChapterXmlData::getDungeons()
{
    loadDungeons();
    return m_vDungeons;
}

std::shared_ptr<ZRN_DungeonData> ZRN_ChapterXmlData::getDungeonById(uint32_t id)
{
    for (const auto& dungeon : getDungeons())
        if (dungeon->getId() == id)
            return dungeon;
    return nullptr;
}

bool ZRN_ChapterXmlData::checkDungeonExist(uint32_t id) const
{
    // Looks only at dungeons already loaded and does not trigger loading, so before the first
    // getDungeons call it answers false for every id.
    for (const auto& dungeon : m_vDungeons)
        if (dungeon->getId() == id)
            return true;
    return false;
}

bool ZRN_ChapterXmlData::loadChapter(const std::string& path, Dungeons& list)
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(path);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
        return false;
    // Dungeons are appended to the list as given; loadDungeons passes its list only while it is
    // empty, which prevents duplicates.
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("Dungeon"); e; e = e->NextSiblingElement("Dungeon"))
    {
        std::shared_ptr<ZRN_DungeonData> dungeon = makeSharedXmlData<ZRN_DungeonData>();
        dungeon->readXmlData(e);
        list.push_back(dungeon);
    }
    return true;
}
