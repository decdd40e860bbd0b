#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The banner of the recruit discount: registers no message and is only redrawn.
class ZRN_ActivityToyDiscountEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_ActivityToyDiscountEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityToyDiscountEntrance() = default;
};
