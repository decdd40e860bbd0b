#pragma once

#include <initializer_list>

#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "framework/net/ZRN_MsgDeliver.h"

// A banner that redraws (its red dot) whenever one of its messages arrives. Its receiver part
// goes first when it is destroyed, so no message reaches a half-destroyed banner.
class ZRN_ActivityNodeEntranceMsg : public ZRN_ActivityNodeEntranceNew, public ZRN_MsgDeliver
{
public:
    ~ZRN_ActivityNodeEntranceMsg() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    // Registers the numbers in that order.
    explicit ZRN_ActivityNodeEntranceMsg(std::initializer_list<int> numbers);
};
