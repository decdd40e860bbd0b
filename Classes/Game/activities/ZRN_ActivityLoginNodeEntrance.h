#pragma once

#include "activities/ZRN_ActivityNodeEntranceMsg.h"

// The login gift's banner: it redraws when a claim reply (10167) or the list (10165) arrives.
class ZRN_ActivityLoginNodeEntrance : public ZRN_ActivityNodeEntranceMsg
{
public:
    static ZRN_ActivityLoginNodeEntrance* create();

protected:
    ZRN_ActivityLoginNodeEntrance();
};
