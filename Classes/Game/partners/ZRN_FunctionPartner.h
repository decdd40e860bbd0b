#pragma once

#include "framework/functions/ZRN_Function.h"

// The controller of the partners (function type 401): its main window is the partner storehouse
// (partners and debris), its entrance the partners' building of the home screen.
class ZRN_FunctionPartner : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 401;

    ZRN_FunctionPartner();
    ~ZRN_FunctionPartner() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
};
