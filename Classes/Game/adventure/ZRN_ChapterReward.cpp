/*
 * Reads one star chest from its element: the star total it needs, then its rewards in file order.
 */
#include "adventure/ZRN_ChapterReward.h"

bool ZRN_ChapterReward::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nStars = static_cast<uint16_t>(row.UnsignedAttribute("stars", 0));
    // Reading the same record again replaces its rewards, where otherwise they would be added to
    // the old ones.
    m_vRewards.clear();
    for (const tinyxml2::XMLElement* e = element->FirstChildElement("reward"); e; e = e->NextSiblingElement("reward"))
        m_vRewards.pushBack(ZRN_RewardData::create(static_cast<uint8_t>(ZRN_XmlRow(e).UnsignedAttribute("type", 0)),
                                                   static_cast<uint16_t>(ZRN_XmlRow(e).UnsignedAttribute("id", 0)),
                                                   ZRN_XmlRow(e).UnsignedAttribute("value", 0)));
    return true;
}
