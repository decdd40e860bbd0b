#pragma once

#include "activities/ZRN_ActivityNodeEntranceMsg.h"

// The online gift's banner: it redraws when a gift claim is answered (11012).
class ZRN_ActivityOnlineNodeEntrance : public ZRN_ActivityNodeEntranceMsg
{
public:
    static ZRN_ActivityOnlineNodeEntrance* create();

protected:
    ZRN_ActivityOnlineNodeEntrance();
};
