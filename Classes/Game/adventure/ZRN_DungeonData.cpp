#include "adventure/ZRN_DungeonData.h"

#include <cstdlib>
#include <sstream>

namespace
{
uint32_t unsignedAttribute(const tinyxml2::XMLElement* element, const char* name)
{
    return element->UnsignedAttribute(name, 0);
}

std::vector<std::string> splitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    if (!text.empty() && text.back() == ',')
        parts.emplace_back();
    return parts;
}
} // namespace

engine::Vec2 ZRN_DungeonData::readPosition(const char* text)
{
    if (!text)
        return engine::Vec2();
    const std::vector<std::string> parts = splitCommas(text);
    if (parts.size() != 2)
        return engine::Vec2();
    return engine::Vec2(std::strtof(parts[0].c_str(), nullptr), std::strtof(parts[1].c_str(), nullptr));
}

bool ZRN_DungeonData::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nId = unsignedAttribute(element, "ID");
    m_nNumber = static_cast<uint16_t>(unsignedAttribute(element, "Number"));
    m_strName.clear();
    queryStringAttribute(row, "Name", m_strName);
    m_nCostEnergy = static_cast<uint16_t>(unsignedAttribute(element, "costenergy"));
    m_nMaxTimes = static_cast<uint16_t>(unsignedAttribute(element, "maxtimes"));
    m_nExp = unsignedAttribute(element, "exp");
    m_nCoin = unsignedAttribute(element, "coin");
    m_nIconId = static_cast<uint16_t>(unsignedAttribute(element, "dungeon_icon"));
    m_nLevel = static_cast<uint16_t>(unsignedAttribute(element, "dungeon_level"));
    m_nResId = static_cast<uint16_t>(unsignedAttribute(element, "bg"));
    for (int i = 0; i < kMonsters; ++i)
    {
        const std::string name = "Monster" + std::to_string(i + 1);
        m_nMonster[i] = static_cast<uint16_t>(unsignedAttribute(element, name.c_str()));
    }
    m_nPower = unsignedAttribute(element, "fighting");
    m_nBoss = static_cast<uint8_t>(unsignedAttribute(element, "sign"));
    m_nQuality = static_cast<uint8_t>(unsignedAttribute(element, "quality"));
    m_vDropItems.clear();
    if (const char* drops = row.Attribute("dropitems"))
        for (const std::string& part : splitCommas(drops))
            if (!part.empty())
                m_vDropItems.push_back(static_cast<uint16_t>(std::strtol(part.c_str(), nullptr, 10)));
    m_pos = readPosition(row.Attribute("pos"));
    return true;
}
