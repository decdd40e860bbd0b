/*
 * Loads the story file into memory and answers lookups by dungeon and condition. Stories stay in
 * file order and each lookup scans from the front, so the earlier of two matching stories wins.
 * The other queries and createDungeonStory build on these scans, the last one handing the lines to
 * a new story player.
 */
#include "player/ZRN_SynopsisConfig.h"

#include "framework/tables/ZRN_XmlFile.h"
#include "player/ZRN_LayerStoryPlayer.h"

ZRN_SynopsisConfig::ZRN_SynopsisConfig() = default;

ZRN_SynopsisConfig::~ZRN_SynopsisConfig() = default;

bool ZRN_SynopsisConfig::load()
{
    return init();
}

void ZRN_SynopsisConfig::destroy()
{
    m_vStories.clear();
}

bool ZRN_SynopsisConfig::init()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kStoryFile);
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    // Leaves before anything is cleared, so a failed reread keeps the stories loaded earlier. The
    // caller cannot tell this from success.
    if (!root)
        return true;
    ZRN_XmlData::queryStringAttribute(root, "girl", m_strFemale);
    ZRN_XmlData::queryStringAttribute(root, "boy", m_strMale);
    ZRN_XmlData::queryStringAttribute(root, "girlhead", m_strFemaleHead);
    ZRN_XmlData::queryStringAttribute(root, "boyhead", m_strMaleHead);
    m_vStories.clear();
    for (const tinyxml2::XMLElement* element = root->FirstChildElement("plots"); element;
         element = element->NextSiblingElement("plots"))
        if (ZRN_SynopsisItem* story = ZRN_SynopsisItem::create(element))
            m_vStories.pushBack(story);
    return true;
}

ZRN_SynopsisItem* ZRN_SynopsisConfig::querySynopsisItem(int dungeonId, int condition) const
{
    // Both values must match: with stories (5, 1) and (5, 2) in the file, asking for (5, 2) gives
    // the second, while the lookup without a condition gives the first for dungeon 5.
    for (ZRN_SynopsisItem* story : m_vStories)
        if (story->getDungeonID() == dungeonId && story->getCondition() == condition)
            return story;
    return nullptr;
}

bool ZRN_SynopsisConfig::querySynopsisItem(int dungeonId, int condition, engine::RefVector<ZRN_Plot>& out) const
{
    ZRN_SynopsisItem* story = querySynopsisItem(dungeonId, condition);
    if (!story)
        return false;
    out = story->getPlots();
    return true;
}

ZRN_SynopsisItem* ZRN_SynopsisConfig::querySynopsisItemWithOutCondition(int dungeonId) const
{
    for (ZRN_SynopsisItem* story : m_vStories)
        if (story->getDungeonID() == dungeonId)
            return story;
    return nullptr;
}

ZRN_LayerStoryPlayer* ZRN_SynopsisConfig::createDungeonStory(int dungeonId, int condition, int& tutorialStep) const
{
    ZRN_SynopsisItem* story = querySynopsisItem(dungeonId, condition);
    if (!story)
        return nullptr;
    ZRN_LayerStoryPlayer* player = ZRN_LayerStoryPlayer::create();
    // A player that cannot be created gives null as well, so null does not prove that the story is
    // missing.
    if (!player)
        return nullptr;
    player->setData(story->getPlots());
    // Written last, so the caller's step changes only when a player is returned.
    tutorialStep = story->getTutorialStep();
    return player;
}
