#pragma once

#include "activities/ZRN_ActivityNodeEntranceMsg.h"

// The sign-in activity's banner: it redraws when the calendar (10140) or a sign reply (10163)
// arrives.
class ZRN_ActivitySignNodeEntrance : public ZRN_ActivityNodeEntranceMsg
{
public:
    static ZRN_ActivitySignNodeEntrance* create();

protected:
    ZRN_ActivitySignNodeEntrance();
};
