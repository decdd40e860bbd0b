#pragma once

#include "framework/tables/ZRN_ServerData.h"

// A break-egg server record: a server record that carries nothing the client reads.
class ZRN_ActivityBreakEggProtocol : public ZRN_ServerData
{
public:
    ZRN_ActivityBreakEggProtocol();
    ~ZRN_ActivityBreakEggProtocol() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
};
