#pragma once

#include "base/Types.h"

#include <string>

class ZRN_LayerDialogMessage;

// The buttons of the shared message box, found by the title they show.
class DialogButtons
{
public:
    // The centre, in world space, of the visible button of the box that bears the title;
    // false when there is none.
    static bool centreOf(ZRN_LayerDialogMessage* box, const std::string& title, engine::Vec2& centre);
};
