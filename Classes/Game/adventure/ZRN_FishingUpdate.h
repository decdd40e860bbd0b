#pragma once

#include "adventure/ZRN_ExploreGains.h"
#include "base/Ref.h"

// The gains of one round of a one-key explore (reply 10533), numbers first:
//   u32 role exp, u32 partner exp, u32 coin, u8 crit, u16 k, k x (u16 template id, u32 amount)
class ZRN_FishingUpdate : public engine::Ref, public ZRN_ExploreGains
{
public:
    ZRN_FishingUpdate();
    ~ZRN_FishingUpdate() override;

    // False when the message is cut short.
    virtual bool readMsgBuffer(ZRN_MsgBuffer& buffer);
};
