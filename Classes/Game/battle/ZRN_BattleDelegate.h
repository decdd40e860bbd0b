#pragma once

namespace engine
{
class Ref;
}

// What the battle stage reports to the sequencer that drives it.
class ZRN_BattleDelegate
{
public:
    virtual ~ZRN_BattleDelegate();

    // A step ended on the stage (or a new wave has no fighters).
    virtual void onActionComplate(engine::Ref* sender) = 0;
    // The fighters of the first wave have entered.
    virtual void onReadyComplate(engine::Ref* sender) = 0;
    // The skip button: whether the skip was accepted.
    virtual bool skipBattle() = 0;
    virtual void onLeaveClicked(engine::Ref* sender) = 0;
};
