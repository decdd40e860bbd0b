#ifndef ZRN_TESTS_BATTLE_PLAYBACK_STAGEFIXTURE_H
#define ZRN_TESTS_BATTLE_PLAYBACK_STAGEFIXTURE_H

#include "BattleFixture.h"

#include "battle/ZRN_BattleData.h"

#include "base/RefPtr.h"

#include <string>

class ZRN_BattleAction;
class ZRN_BattleData;
class ZRN_BattleFighter;
class ZRN_BattleLayerMain;

// The battle fixture with the partner and skill tables loaded and a battle stage on the
// running scene, running at the scheduler's plain time (the stage applies the speed level).
class StageFixture : public BattleFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    // A stage with the record's first wave installed and entered, its gauges set from the
    // record's headers; the record stays readable through step().
    ZRN_BattleLayerMain* stageOf(const zrntest::BattleRecord& record);
    ZRN_BattleAction* step(int index) const;
    ZRN_BattleFighter* fighter(int position) const;
    // Game seconds at the scheduler's current time scale.
    void runGame(float seconds);
    // A layout file put in front of the shipped one of that name.
    void shadowLayout(const std::string& name, const std::string& text);

    // One attacker (1001 at 1, 500 of 1000 HP, 50 SP), two defenders (1002 at -1, 1003 at -3)
    // and the given steps.
    static zrntest::BattleRecord smallRecord(const std::vector<zrntest::BattleStep>& steps);

    engine::RefPtr<ZRN_BattleData> m_record;
    ZRN_BattleLayerMain* m_stage = nullptr;
};

#endif
