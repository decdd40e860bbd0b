#pragma once

#include <cstdint>

#include "adventure/ZRN_TrainerRoadDungeon.h"
#include "adventure/ZRN_TrainerRoadRewardBox.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The stages and reward boxes of the trainer road, from "config/trainer_road.xml": every
// "roads|page" element in order gives its "dungeon" children, then its "box" children. Box n
// (file order) follows stage n. Main thread only.
class ZRN_TrainerRoadConfigure : public ZRN_NativeData, public ZRN_Singleton<ZRN_TrainerRoadConfigure>
{
public:
    static constexpr const char* kFile = "config/trainer_road.xml";
    // The first stage of the road, where a reset puts the player.
    static constexpr uint16_t kFirstStage = 3001;

    ZRN_TrainerRoadConfigure();
    ~ZRN_TrainerRoadConfigure() override;

    // Empties both lists first; false when the file cannot be read.
    bool load() override;
    // Keeps the lists: the next load replaces them.
    void destroy() override;

    const engine::RefVector<ZRN_TrainerRoadDungeon>& getDungeons() const { return m_vDungeons; }
    const engine::RefVector<ZRN_TrainerRoadRewardBox>& getBox() const { return m_vBoxes; }

    // The id of the stage after the one with this id; 0 for the last stage or an unknown id.
    uint16_t getNextDungeonId(uint16_t id) const;
    // Null when no stage has the id.
    ZRN_TrainerRoadDungeon* getDungeonData(uint16_t id) const;

private:
    engine::RefVector<ZRN_TrainerRoadDungeon> m_vDungeons;
    engine::RefVector<ZRN_TrainerRoadRewardBox> m_vBoxes;
};
