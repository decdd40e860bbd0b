#pragma once

#include "base/Types.h"
#include "framework/ZRN_FunctionWindow.h"

// A building of the home screen that stands for one feature. It has no layout of its own: it
// is initialised as a plain layer and takes the size of the holder node it is bound to.
class ZRN_FunctionBuildingEntrance : public ZRN_FunctionWindow
{
public:
    ~ZRN_FunctionBuildingEntrance() override;

    bool init() override;
    // The area that takes the building's touches.
    void setTouchContentSize(const engine::Size& size);

protected:
    ZRN_FunctionBuildingEntrance();
};
