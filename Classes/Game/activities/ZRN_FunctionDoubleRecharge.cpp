#include "activities/ZRN_FunctionDoubleRecharge.h"

ZRN_FunctionDoubleRecharge::ZRN_FunctionDoubleRecharge() = default;

ZRN_FunctionDoubleRecharge::~ZRN_FunctionDoubleRecharge() = default;

ZRN_Window* ZRN_FunctionDoubleRecharge::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionDoubleRecharge::createEntrance()
{
    return nullptr;
}
