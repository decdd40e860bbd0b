#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/Vec2.h"
#include "battle/ZRN_BattleActor.h"

// One avatar of a combined skill's avatar layer: the fighter's actor, the body it shows when
// changed (0 for its own), its HP and SP, where it starts and at what scale, and whether it
// enters after the others.
struct ZRN_AvataDetail
{
    engine::RefPtr<ZRN_BattleActor> actor;
    uint16_t changedBody = 0;
    uint64_t hp = 0;
    uint64_t sp = 0;
    engine::Vec2 position;
    float scale = 1.f;
    bool delayedEntry = false;
};
