/*
 * Turns one XML element into a difficulty's settings, taking level, picture and power from the
 * element's own attributes and the reward from a child element.
 */
#include "adventure/ZRN_BattleCoinCfg.h"

#include <tinyxml2.h>

#include "framework/tables/ZRN_XmlRow.h"

ZRN_BattleCoinCfg::ZRN_BattleCoinCfg() = default;

ZRN_BattleCoinCfg::~ZRN_BattleCoinCfg() = default;

bool ZRN_BattleCoinCfg::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nNeedLv = static_cast<uint16_t>(row.UnsignedAttribute("lv_need"));
    queryStringAttribute(row, "icon", m_strIcon);
    m_nFighting = row.UnsignedAttribute("fighting");
    // Without a child, both reward fields keep the values they had, which on a new record are the
    // zeros they start with.
    if (const tinyxml2::XMLElement* reward = element->FirstChildElement("reward"))
    {
        const ZRN_XmlRow rewardRow(reward);
        m_nRewardId = static_cast<uint16_t>(rewardRow.UnsignedAttribute("id"));
        m_nRewardValue = rewardRow.UnsignedAttribute("value");
    }
    return true;
}
