#pragma once

#include "framework/windows/ZRN_ResWindow.h"

// Base of the windows a feature opens.
class ZRN_FunctionAblity : public ZRN_ResWindow
{
public:
    ~ZRN_FunctionAblity() override;

    virtual void onTurn();
    void dealWithRoleHeader(bool show);

protected:
    ZRN_FunctionAblity();
};
