#pragma once

#include <iosfwd>

#include "base/Ref.h"

class ZRN_MsgBuffer;

// Base of the records read from server messages. A record is created empty and filled by
// readMsgBuffer, which reads its fields in the order of the message.
class ZRN_ServerData : public engine::Ref
{
public:
    ~ZRN_ServerData() override;

    virtual bool readMsgBuffer(ZRN_MsgBuffer& buffer) = 0;
    // Writes the record for debugging; nothing by default.
    virtual void print(std::ostream& out) const;
};
