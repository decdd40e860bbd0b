#pragma once

#include "framework/functions/ZRN_FunctionAblity.h"
#include "framework/net/ZRN_MsgDeliver.h"

class ZRN_Function;

// A feature window bound to its controller (not owned), which may also receive server
// messages.
class ZRN_FunctionWindow : public ZRN_FunctionAblity, public ZRN_MsgDeliver
{
public:
    ~ZRN_FunctionWindow() override;

    // Registers no message by default; nothing arrives here.
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Binds the window to its controller; a window that expects a controller of its own
    // class answers false for any other.
    virtual bool setFunctionInterface(ZRN_Function* function);
    virtual ZRN_Function* getTargetFunction() const;

protected:
    ZRN_FunctionWindow();

    ZRN_Function* m_pTargetFunction;
};
