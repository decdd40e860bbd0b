#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

// A menu entrance of the compose function: its red dot shows while the function is open and
// five materials of one star are at hand. Click and look are the entrance's own.
class ZRN_ComposeNodeEntrance : public ZRN_FunctionEntrance
{
public:
    // An initialised entrance bound to the controller; null when the layout cannot be read.
    static ZRN_ComposeNodeEntrance* create(ZRN_Function* function);

    void onResetWnd() override;

protected:
    ZRN_ComposeNodeEntrance() = default;
};
