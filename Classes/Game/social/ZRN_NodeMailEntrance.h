#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionMail;

// The mail entrance: its red dot shows while mails are unread. It redraws on every unread
// count (11421) and mail list (11402) message.
class ZRN_NodeMailEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_NodeMailEntrance* create(ZRN_FunctionMail* function);

    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_NodeMailEntrance();
};
