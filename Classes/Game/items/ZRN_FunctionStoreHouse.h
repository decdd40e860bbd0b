/*
 * Ties function type 104 to its own window and entrance and inherits all other behaviour from the
 * base controller.
 */
#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the bag (function type 104).
class ZRN_FunctionStoreHouse : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 104;

    ZRN_FunctionStoreHouse();
    ~ZRN_FunctionStoreHouse() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};
