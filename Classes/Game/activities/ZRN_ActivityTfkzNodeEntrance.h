#pragma once

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// The meal-time energy's banner: it redraws its red dot when the periods (11944), a claim
// (10127) or the welfare list (11902) arrive, and every second, so that the dot follows the
// meal periods opening and closing on the server clock.
class ZRN_ActivityTfkzNodeEntrance : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    static constexpr int kWelfareListReply = 11902;

    static ZRN_ActivityTfkzNodeEntrance* create();

    void onFinishedInitialize() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_ActivityTfkzNodeEntrance();
};
