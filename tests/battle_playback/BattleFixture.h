#ifndef ZRN_TESTS_BATTLE_PLAYBACK_BATTLEFIXTURE_H
#define ZRN_TESTS_BATTLE_PLAYBACK_BATTLEFIXTURE_H

#include "BattleRecord.h"
#include "GameFixture.h"

#include "base/RefPtr.h"

#include <string>

class ZRN_BattleData;

// The game's resources and a running scene, with the shipped timing tables loaded.
class BattleFixture : public GameFixture
{
protected:
    void SetUp() override;

    // The record as a fight reply carries it, read by the client.
    static engine::RefPtr<ZRN_BattleData> readRecord(const zrntest::Bytes& wire);
    static engine::RefPtr<ZRN_BattleData> readRecord(const zrntest::BattleRecord& record);
    // A test fixture file of this suite.
    static std::string fixturePath(const std::string& name);

    // Two sample teams, the second in `waves` waves.
    static zrntest::BattleRecord sampleRecord(int waves, uint32_t seed);
};

#endif
