#pragma once

#include "adventure/ZRN_ExploreGains.h"
#include "framework/tables/ZRN_ServerData.h"

// The gains of one explore attempt (reply 10502 after its result):
//   u16 k, k x (u16 template id, u32 amount), u32 role exp, u32 partner exp, u32 coin, u8 crit
class ZRN_CheckCaseRewardData : public ZRN_ServerData, public ZRN_ExploreGains
{
public:
    ZRN_CheckCaseRewardData();
    ~ZRN_CheckCaseRewardData() override;

    // False when the message is cut short.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
};
