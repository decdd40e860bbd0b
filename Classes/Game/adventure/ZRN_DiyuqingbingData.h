#pragma once

#include "adventure/ZRN_BattleCoinData.h"

// The second daily challenge's state, in the same form as the gold challenge's.
class ZRN_DiyuqingbingData : public ZRN_BattleCoinData
{
public:
    ZRN_DiyuqingbingData();
    ~ZRN_DiyuqingbingData() override;
};
