#pragma once

#include "activities/ZRN_ActivityNodeEntranceMsg.h"

// The level gift's banner: it redraws when a gift claim is answered (11012).
class ZRN_ActivityLevelNodeEntrance : public ZRN_ActivityNodeEntranceMsg
{
public:
    static ZRN_ActivityLevelNodeEntrance* create();

protected:
    ZRN_ActivityLevelNodeEntrance();
};
