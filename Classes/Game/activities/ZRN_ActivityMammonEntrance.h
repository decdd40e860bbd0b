#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The god-of-wealth banner: it redraws (its red dot) when the player's gold or bonus gold
// (10111, 10112) or a draw result (11970) arrives. Its receiver part goes first when it is destroyed.
class ZRN_ActivityMammonEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    // The player's gold and bonus gold.
    static constexpr int kGoldPush = 10111;
    static constexpr int kGoldBonusPush = 10112;

    static ZRN_ActivityMammonEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityMammonEntrance();
};
