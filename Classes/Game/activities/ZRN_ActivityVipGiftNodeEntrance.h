#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The banner of the VIP gift activity: it redraws its red dot after every shop purchase reply
// (10705).
class ZRN_ActivityVipGiftNodeEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static ZRN_ActivityVipGiftNodeEntrance* create();

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityVipGiftNodeEntrance();
};
