#pragma once

#include <memory>

#include "DailyFixture.h"
#include "Purse.h"
#include "WorldBossMessages.h"

class ZRN_FunctionWorldBoss;
class ZRN_WorldBossLayerMain;

// The daily fixture's stand-in game server also running the world boss for the sample player,
// on the test's clock, with a purse of the sample's gold and coins.
class BossFixture : public DailyFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    static ZRN_FunctionWorldBoss* boss();
    // Enters the boss and waits for its state; the window, or null.
    ZRN_WorldBossLayerMain* enterBoss();
    // What the boss owes the sample, pushed to the client; true once the controller has it.
    bool pushPending();

    std::shared_ptr<zrntest::Purse> m_purse;
    std::shared_ptr<zrntest::SampleWorldBoss> m_boss;
};
