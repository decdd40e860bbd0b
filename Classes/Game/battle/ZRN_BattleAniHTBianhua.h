#pragma once

#include "battle/ZRN_BattleAniBase.h"

// The team-gauge piece: shown where a side's gauge filled up, it turns into the opening of a
// combined skill ("bian") or bursts at the screen centre ("dot").
class ZRN_BattleAniHTBianhua : public ZRN_BattleAniBase
{
public:
    static constexpr const char* kLayoutFile = "res/UI_VQ_HTBianhua.ccbi";

    static ZRN_BattleAniHTBianhua* create();

    // With a parent: waits 1.3 s, then moves to the screen centre in 0.3 s.
    void moveToCenter();

private:
    ZRN_BattleAniHTBianhua();
};
