#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The open-server fund's banner: it redraws its red dot after a purchase (10173) and after a
// claim (10177).
class ZRN_ActivityKaifujijinNodeEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_ActivityKaifujijinNodeEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityKaifujijinNodeEntrance();
};
