#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The break-egg banner: it redraws (its red dot) when a draw result (11970) arrives. Its receiver part goes first when it is destroyed.
class ZRN_ActivityBreakEggEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_ActivityBreakEggEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityBreakEggEntrance();
};
