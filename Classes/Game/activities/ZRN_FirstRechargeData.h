#pragma once

#include "activities/ZRN_GiftRewardData.h"

// The rewards of the first-recharge gift (19902), as the server sends them.
class ZRN_FirstRechargeData : public ZRN_GiftRewardData
{
public:
    static ZRN_FirstRechargeData* create();
    ~ZRN_FirstRechargeData() override;

protected:
    ZRN_FirstRechargeData();
};
