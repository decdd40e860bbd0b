#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the home screen (function type 101).
class ZRN_FunctionHome : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 101;

    ZRN_FunctionHome();
    ~ZRN_FunctionHome() override;

    // A home window bound to this controller, or null.
    ZRN_Window* createMainWindow(void* data) override;
    // The home button of the bottom bar.
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    // Enters the home screen, replacing the function window.
    void onEntranceClicked(engine::Ref* sender);
};
