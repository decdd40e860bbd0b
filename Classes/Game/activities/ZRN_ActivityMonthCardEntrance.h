#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The month cards' banner: registers no message and is only redrawn.
class ZRN_ActivityMonthCardEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_ActivityMonthCardEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityMonthCardEntrance() = default;
};
