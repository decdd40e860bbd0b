#pragma once

#include "player/ZRN_NodeHoverEntry.h"

// The recharge function's hanging entrance on the home screen; a click asks the function
// manager for the recharge function (type 304) with the entrance's replace flag.
class ZRN_RechargeNodeEntrance : public ZRN_NodeHoverEntry
{
public:
    static ZRN_RechargeNodeEntrance* create(ZRN_Function* function);
    ~ZRN_RechargeNodeEntrance() override;

private:
    ZRN_RechargeNodeEntrance() = default;
};
