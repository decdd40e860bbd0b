#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

// An entrance of the trainer road: it binds only the trainer-road controller and redraws
// nothing of its own; click and look are the entrance's.
class ZRN_TrainerRoadNodeEntry : public ZRN_FunctionEntrance
{
public:
    // An initialised entrance; null when the layout cannot be read. Any other controller
    // leaves it unbound.
    static ZRN_TrainerRoadNodeEntry* create(ZRN_Function* function);

    // Keeps the function only when it is the trainer-road controller.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onResetWnd() override {}
    void onMsgDeliver(int, ZRN_MsgBuffer*) override {}

protected:
    ZRN_TrainerRoadNodeEntry() = default;
};
