#pragma once

#include "player/ZRN_NodeHoverEntry.h"

// The money drawing's hanging icon in the home screen's top row: the level gate and a click
// that enters function 305. It follows no message.
class ZRN_ChangeCoinNodeEntrance : public ZRN_NodeHoverEntry
{
public:
    // Null unless the function is the money drawing's controller.
    static ZRN_ChangeCoinNodeEntrance* create(ZRN_Function* function);
    ~ZRN_ChangeCoinNodeEntrance() override;

    // Keeps only a ZRN_FunctionChangeCoin.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

private:
    ZRN_ChangeCoinNodeEntrance() = default;
};
