/*
 * Builds a story from its XML element, numbers first and then its lines in file order. The object
 * goes to the autorelease pool once reading has succeeded, so a caller that keeps it must retain
 * it.
 */
#include "player/ZRN_SynopsisItem.h"

ZRN_SynopsisItem* ZRN_SynopsisItem::create(const tinyxml2::XMLElement* element)
{
    ZRN_SynopsisItem* item = new ZRN_SynopsisItem();
    if (!item->readXmlData(element))
    {
        // Not handed to autorelease yet, so it is deleted directly.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

ZRN_SynopsisItem::ZRN_SynopsisItem()
    : m_nCondition(0)
    , m_nDungeonID(0)
    , m_nTutorialStep(0)
{
}

ZRN_SynopsisItem::~ZRN_SynopsisItem() = default;

bool ZRN_SynopsisItem::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    // A missing attribute reads as 0, so a story without "dungeonID" answers to dungeon 0.
    m_nDungeonID = row.IntAttribute("dungeonID", 0);
    m_nCondition = row.IntAttribute("condition", 0);
    m_nTutorialStep = row.IntAttribute("tutorial", 0);
    // Emptied first, so reading the same item again replaces its lines instead of adding to them.
    m_vPlots.clear();
    for (const tinyxml2::XMLElement* line = element->FirstChildElement("plot"); line;
         line = line->NextSiblingElement("plot"))
        if (ZRN_Plot* plot = ZRN_Plot::create(line))
            m_vPlots.pushBack(plot);
    return true;
}
