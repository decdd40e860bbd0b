#include "adventure/ZRN_BattleCoinCfg.h"

#include <tinyxml2.h>

ZRN_BattleCoinCfg::ZRN_BattleCoinCfg() = default;

ZRN_BattleCoinCfg::~ZRN_BattleCoinCfg() = default;

bool ZRN_BattleCoinCfg::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    m_nNeedLv = static_cast<uint16_t>(element->UnsignedAttribute("lv_need"));
    queryStringAttribute(element, "icon", m_strIcon);
    m_nFighting = element->UnsignedAttribute("fighting");
    if (const tinyxml2::XMLElement* reward = element->FirstChildElement("reward"))
    {
        m_nRewardId = static_cast<uint16_t>(reward->UnsignedAttribute("id"));
        m_nRewardValue = reward->UnsignedAttribute("value");
    }
    return true;
}
