/*
 * Reads one stage from its XML element and hands out its configured team by index.
 */
#include "adventure/ZRN_TrainerRoadDungeon.h"

#include <cstdlib>
#include <string>

#include "base/RefString.h"
#include "framework/tables/ZRN_XmlNode.h"

namespace
{
// "x,y": at most two integers, missing ones 0.
engine::Vec2 readLocation(const std::string& text)
{
    float values[2] = {0.f, 0.f};
    const char* at = text.c_str();
    for (float& value : values)
    {
        char* end = nullptr;
        // strtol stops at the first character that cannot belong to the integer, and only a comma
        // leads on to the second value: "120,45" gives (120, 45), "120" gives (120, 0) and
        // "12.5,7" gives (12, 0).
        value = static_cast<float>(std::strtol(at, &end, 10));
        if (*end != ',')
            break;
        at = end + 1;
    }
    return engine::Vec2(values[0], values[1]);
}
} // namespace

ZRN_TrainerRoadDungeon::ZRN_TrainerRoadDungeon() = default;

ZRN_TrainerRoadDungeon::~ZRN_TrainerRoadDungeon() = default;

bool ZRN_TrainerRoadDungeon::readXmlNode(const ZRN_XmlNode* node)
{
    if (!node)
        return false;
    m_nId = static_cast<uint16_t>(node->uintAttribute("id"));
    m_strHid = node->attributeText("hid");
    m_strName = node->attributeText("name");
    // Attributes count from 1 and the array from 0, so monster1 lands in m_nMonsters[0].
    for (int i = 0; i < kMonsters; ++i)
        m_nMonsters[i] =
            static_cast<uint16_t>(node->uintAttribute("monster" + std::to_string(i + 1)));
    m_location = readLocation(node->attributeText("location"));
    return true;
}

uint16_t ZRN_TrainerRoadDungeon::getMonsterByPos(uint8_t index) const
{
    return index < kMonsters ? m_nMonsters[index] : 0;
}
