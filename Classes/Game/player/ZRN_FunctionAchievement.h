#pragma once

#include "framework/functions/ZRN_Function.h"

class ZRN_FunctionTask;

// The controller of the achievements (function type 2206): gives them their own entrance and
// window while the achievements stay in the task function (402).
class ZRN_FunctionAchievement : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 2206;

    ZRN_FunctionAchievement();
    ~ZRN_FunctionAchievement() override;

    // Null when the task function is not registered.
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }
    bool activated() override { return actived(); }
    bool actived();

private:
    ZRN_FunctionTask* safeGetTargetFunction();
};
