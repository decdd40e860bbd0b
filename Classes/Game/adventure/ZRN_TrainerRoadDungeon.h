#pragma once

#include <cstdint>
#include <string>

#include "base/Types.h"
#include "framework/tables/ZRN_ClientData.h"

// One stage of the trainer road ("dungeon" element of "config/trainer_road.xml"): id, hid,
// name, the configured team monster1..monster6 (partner template ids, 0 empty) and location
// ("x,y"; kept, the map places its nodes by its layout). An absent attribute reads as 0 or
// empty.
class ZRN_TrainerRoadDungeon : public ZRN_ClientData
{
public:
    static constexpr int kMonsters = 6;

    ZRN_TrainerRoadDungeon();
    ~ZRN_TrainerRoadDungeon() override;

    bool readXmlNode(const ZRN_XmlNode* node) override;

    virtual uint16_t getId() const { return m_nId; }
    virtual const std::string& getHid() const { return m_strHid; }
    virtual const std::string& getName() const { return m_strName; }
    virtual const engine::Vec2& getLocation() const { return m_location; }

    // Index 0..5 gives monster1..monster6; any other index 0.
    uint16_t getMonsterByPos(uint8_t index) const;

private:
    uint16_t m_nId = 0;
    std::string m_strHid;
    std::string m_strName;
    uint16_t m_nMonsters[kMonsters] = {};
    engine::Vec2 m_location;
};
