#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionAllActivity;

// The home entrance of the activity centre (307): its flag shows while any activity of the
// centre wants attention. It hears no messages; the home screen's reset redraws it.
class ZRN_AllActivityNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static ZRN_AllActivityNodeEntrance* create(ZRN_FunctionAllActivity* function);

    void onResetWnd() override;

protected:
    ZRN_AllActivityNodeEntrance() = default;
};
