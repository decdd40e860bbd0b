#pragma once

#include "framework/tables/ZRN_ServerData.h"

// A god-of-wealth server record: a server record that carries nothing the client reads.
class ZRN_ActivityMammonProtocol : public ZRN_ServerData
{
public:
    ZRN_ActivityMammonProtocol();
    ~ZRN_ActivityMammonProtocol() override;

    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
};
