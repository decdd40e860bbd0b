#include "activities/ZRN_FunctionLoginReward.h"

ZRN_FunctionLoginReward::ZRN_FunctionLoginReward() = default;

ZRN_FunctionLoginReward::~ZRN_FunctionLoginReward() = default;

ZRN_Window* ZRN_FunctionLoginReward::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionLoginReward::createEntrance()
{
    return nullptr;
}
