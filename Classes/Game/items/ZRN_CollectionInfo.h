#pragma once

#include <cstdint>
#include <string>

namespace tinyxml2
{
class XMLElement;
}

// One way of obtaining an item: a function of the game entered by the way's button (103 is the
// campaign, whose dungeon id names the dungeon to open).
class ZRN_CollectionInfo
{
public:
    virtual ~ZRN_CollectionInfo() = default;

    // Reads "id", "func_id", "name", "des", "chapter_id"; missing attributes read as 0 or empty.
    virtual void readXmlData(const tinyxml2::XMLElement* row);

    virtual uint16_t getwayID() const { return m_nWayId; }
    virtual uint16_t getFunctionID() const { return m_nFunctionId; }
    virtual const std::string& getName() const { return m_sName; }
    virtual const std::string& getDes() const { return m_sDes; }
    virtual uint32_t getDungeonID() const { return m_nDungeonId; }

private:
    uint16_t m_nWayId = 0;
    uint16_t m_nFunctionId = 0;
    std::string m_sName;
    std::string m_sDes;
    uint32_t m_nDungeonId = 0;
};
