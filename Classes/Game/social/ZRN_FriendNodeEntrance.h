#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionFriend;

// The friends' entrance on the home screen. Its red dot follows the controller's `actived`
// while the function is open. Refreshes on the friend replies and pushes that change the dot.
class ZRN_FriendNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_FriendNodeEntrance* create(ZRN_Function* function);

    // Keeps the controller; true when it is the friends'.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_FriendNodeEntrance();

private:
    ZRN_FunctionFriend* m_pFriend = nullptr;
};
