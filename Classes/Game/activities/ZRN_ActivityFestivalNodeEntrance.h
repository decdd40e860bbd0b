#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The festival's banner: it redraws (its red dot) when the festival's state (20431) arrives.
class ZRN_ActivityFestivalNodeEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_ActivityFestivalNodeEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onRefreshData();

protected:
    ZRN_ActivityFestivalNodeEntrance();
};
