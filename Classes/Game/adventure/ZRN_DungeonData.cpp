/*
 * Turns one dungeon element of a chapter file into typed fields, with the drop items and the
 * position parsed from comma-separated text. readXmlData sets each field again and empties the
 * name and the drop list first, so reading into a used record leaves nothing behind.
 */
#include "adventure/ZRN_DungeonData.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace
{
std::vector<std::string> splitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    // getline yields no part after a final comma, so it is added here: "5,7," gives "5", "7" and
    // an empty part, while empty text gives no parts.
    if (!text.empty() && text.back() == ',')
        parts.emplace_back();
    return parts;
}
} // namespace

engine::Vec2 ZRN_DungeonData::readPosition(const char* text)
{
    // Exactly two parts between commas; a number never reads past a comma, so each is read in place.
    const char* comma = text ? std::strchr(text, ',') : nullptr;
    if (!comma || std::strchr(comma + 1, ','))
        return engine::Vec2();
    // strtof stops at the comma by itself, so "120,-45.5" gives (120, -45.5) without copying the
    // text.
    return engine::Vec2(std::strtof(text, nullptr), std::strtof(comma + 1, nullptr));
}

bool ZRN_DungeonData::readXmlData(const tinyxml2::XMLElement* element)
{
    if (!element)
        return false;
    const ZRN_XmlRow row(element);
    m_nId = row.UnsignedAttribute("ID");
    // The narrowing casts keep the low bits only: 70000 in a 16-bit field is stored as 4464.
    m_nNumber = static_cast<uint16_t>(row.UnsignedAttribute("Number"));
    m_strName.clear();
    queryStringAttribute(row, "Name", m_strName);
    m_nCostEnergy = static_cast<uint16_t>(row.UnsignedAttribute("costenergy"));
    m_nMaxTimes = static_cast<uint16_t>(row.UnsignedAttribute("maxtimes"));
    m_nExp = row.UnsignedAttribute("exp");
    m_nCoin = row.UnsignedAttribute("coin");
    m_nIconId = static_cast<uint16_t>(row.UnsignedAttribute("dungeon_icon"));
    m_nLevel = static_cast<uint16_t>(row.UnsignedAttribute("dungeon_level"));
    m_nResId = static_cast<uint16_t>(row.UnsignedAttribute("bg"));
    static const char* const kMonsterNames[] = {"Monster1", "Monster2", "Monster3", "Monster4", "Monster5", "Monster6"};
    static_assert(sizeof kMonsterNames / sizeof kMonsterNames[0] == kMonsters, "one name per monster");
    for (int i = 0; i < kMonsters; ++i)
    {
        m_nMonster[i] = static_cast<uint16_t>(row.UnsignedAttribute(kMonsterNames[i]));
    }
    m_nPower = row.UnsignedAttribute("fighting");
    m_nBoss = static_cast<uint8_t>(row.UnsignedAttribute("sign"));
    m_nQuality = static_cast<uint8_t>(row.UnsignedAttribute("quality"));
    m_vDropItems.clear();
    // Empty parts are skipped because strtol would turn them into item id 0; "101,,102," gives
    // just 101 and 102.
    if (const char* drops = row.Attribute("dropitems"))
        for (const std::string& part : splitCommas(drops))
            if (!part.empty())
                m_vDropItems.push_back(static_cast<uint16_t>(std::strtol(part.c_str(), nullptr, 10)));
    m_pos = readPosition(row.Attribute("pos"));
    return true;
}
