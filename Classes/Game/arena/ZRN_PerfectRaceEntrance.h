#pragma once

#include "player/ZRN_NodeBannerEntrance.h"

class ZRN_PerfectRaceInterface;

// The tournament's banner: open by the function's level, its active mark while a cycle runs
// (any step but 0). A click goes to the controller's way in, whether open or not. Redrawn on
// the player's level (10107) and on every state reply (13413).
class ZRN_PerfectRaceEntrance : public ZRN_NodeBannerEntrance
{
public:
    static constexpr int kRoleLevelPush = 10107;

    static ZRN_PerfectRaceEntrance* create(ZRN_PerfectRaceInterface* race);
    ~ZRN_PerfectRaceEntrance() override;

    // Accepts only the tournament's controller.
    bool setFunctionInterface(ZRN_Function* function) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onResetWnd() override;
    void onEnterClicked(engine::Ref* sender);

protected:
    ZRN_PerfectRaceEntrance();

private:
    ZRN_PerfectRaceInterface* m_pRace = nullptr;
};
