#pragma once

#include "player/ZRN_NodeHoverEntry.h"

// The sign-in's hanging icon on the home screen (function 301): the level gate, and a click
// that opens the calendar on the detail layer of the main scene. It keeps its flag nodes.
class ZRN_SignNodeEntrance : public ZRN_NodeHoverEntry
{
public:
    // Null unless the function is the sign-in controller.
    static ZRN_SignNodeEntrance* create(ZRN_Function* function);
    ~ZRN_SignNodeEntrance() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    // The controller's calendar on the detail layer; code 0 when shown, else 1.
    void onEnterFunction(ZRN_ResultDetail* detail) override;

private:
    ZRN_SignNodeEntrance() = default;
};
