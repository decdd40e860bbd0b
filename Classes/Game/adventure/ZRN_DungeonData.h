#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Types.h"
#include "framework/tables/ZRN_XmlData.h"

// One dungeon of a chapter file ("Dungeon" element of "config/chapter/chapter_<id>.xml").
// Dungeon id = mode * 100000 + chapter number * 100 + dungeon number.
class ZRN_DungeonData : public ZRN_XmlData
{
public:
    static constexpr int kMonsters = 6;

    bool readXmlData(const tinyxml2::XMLElement* element) override;

    virtual uint32_t getId() const { return m_nId; }
    virtual uint16_t getNumber() const { return m_nNumber; }
    virtual const std::string& getName() const { return m_strName; }
    virtual uint16_t getCostEnergy() const { return m_nCostEnergy; }
    virtual uint16_t getMaxTimes() const { return m_nMaxTimes; }
    virtual uint32_t getExp() const { return m_nExp; }
    virtual uint32_t getCoin() const { return m_nCoin; }
    // The partner template whose card is the dungeon's picture.
    virtual uint16_t getIconId() const { return m_nIconId; }
    // The role level needed.
    virtual uint16_t getLevel() const { return m_nLevel; }
    // The asset id of the battle background.
    virtual uint16_t getResID() const { return m_nResId; }
    virtual const engine::Vec2& getPos() const { return m_pos; }
    virtual uint32_t getPower() const { return m_nPower; }
    virtual uint8_t getIsBoss() const { return m_nBoss; }
    virtual uint8_t getQuality() const { return m_nQuality; }

    bool isNormalDungeon() const { return m_nId / 100000 == 1; }
    // The normal twin of a difficult dungeon; a normal dungeon's own id.
    uint32_t getNormalDungeonId() const { return isNormalDungeon() ? m_nId : m_nId - 100000; }

    // Enemy partner template ids, 0 for an empty slot.
    uint16_t m_nMonster[kMonsters] = {};
    std::vector<uint16_t> m_vDropItems;

    // "x,y" into the point; (0, 0) unless the text has exactly two comma-separated parts.
    static engine::Vec2 readPosition(const char* text);

private:
    uint32_t m_nId = 0;
    uint16_t m_nNumber = 0;
    std::string m_strName;
    uint16_t m_nCostEnergy = 0;
    uint16_t m_nMaxTimes = 0;
    uint32_t m_nExp = 0;
    uint32_t m_nCoin = 0;
    uint16_t m_nIconId = 0;
    uint16_t m_nLevel = 0;
    uint16_t m_nResId = 0;
    uint32_t m_nPower = 0;
    uint8_t m_nBoss = 0;
    uint8_t m_nQuality = 0;
    engine::Vec2 m_pos;
};
