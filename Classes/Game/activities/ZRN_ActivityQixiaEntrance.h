#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The banner of a partner-draw sub-event: it redraws (its red dot) when the event state
// (13902) or a draw result (13904) arrives. Its receiver part goes first when it is
// destroyed, so no reply reaches a half-destroyed banner.
class ZRN_ActivityQixiaEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_ActivityQixiaEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityQixiaEntrance();
};
