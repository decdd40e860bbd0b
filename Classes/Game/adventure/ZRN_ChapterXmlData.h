#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/ZRN_ChapterReward.h"
#include "adventure/ZRN_DungeonData.h"
#include "base/Types.h"
#include "framework/tables/ZRN_XmlData.h"

// One chapter of the campaign ("chapter" element of "config/chapter/chapter_group.xml"),
// chapter id = mode * 100 + chapter number. Its dungeons come from
// "config/chapter/chapter_<id>.xml", read the first time they are needed (and again while
// the file cannot be read).
class ZRN_ChapterXmlData : public ZRN_XmlData
{
public:
    using Rewards = std::vector<std::shared_ptr<ZRN_ChapterReward>>;
    using Dungeons = std::vector<std::shared_ptr<ZRN_DungeonData>>;

    bool readXmlData(const tinyxml2::XMLElement* element) override;

    // Loads the dungeons first when none are held; null when absent.
    virtual std::shared_ptr<ZRN_DungeonData> getDungeonById(uint32_t id);
    virtual uint32_t getId() const { return m_nId; }
    // A sprite frame name.
    virtual const std::string& getIcon() const { return m_strIcon; }
    virtual const std::string& getName() const { return m_strName; }
    // The asset id of the map picture.
    virtual uint32_t getResId() const { return m_nResId; }
    virtual uint16_t getNeedLv() const { return m_nNeedLv; }
    virtual const engine::Vec2& getDotPos() const { return m_dotPos; }
    virtual const engine::Vec2& getActPos() const { return m_actPos; }
    virtual const engine::Vec2& getPassPos() const { return m_passPos; }

    // The mode: 1 normal, 2 difficult.
    uint8_t getType() const { return static_cast<uint8_t>(m_nId / 100); }
    int getProgressType() const { return 0; }
    const Rewards& getRewards() const { return m_vRewards; }
    // Null when the index is outside the chest list.
    std::shared_ptr<ZRN_ChapterReward> getChapterRewardByIndex(int index) const;
    // Loads the dungeons first when none are held.
    const Dungeons& getDungeons();
    // Whether the dungeons already loaded hold the id; never loads.
    bool checkDungeonExist(uint32_t id) const;
    // Appends the "Dungeon" children of the file's first element; false when it cannot be read.
    static bool loadChapter(const std::string& path, Dungeons& list);

private:
    void loadDungeons();

    uint32_t m_nId = 0;
    std::string m_strIcon;
    std::string m_strName;
    uint32_t m_nResId = 0;
    uint16_t m_nNeedLv = 0;
    engine::Vec2 m_dotPos;
    engine::Vec2 m_actPos;
    engine::Vec2 m_passPos;
    Rewards m_vRewards;
    Dungeons m_vDungeons;
};
