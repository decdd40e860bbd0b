#pragma once

#include "activities/ZRN_GiftRewardData.h"

// The rewards of the next-day gift (10169), as the server sends them.
class ZRN_CiriLibaoData : public ZRN_GiftRewardData
{
public:
    static ZRN_CiriLibaoData* create();
    ~ZRN_CiriLibaoData() override;

protected:
    ZRN_CiriLibaoData();
};
