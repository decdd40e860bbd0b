#include "activities/ZRN_FunctionMammon.h"

ZRN_FunctionMammon::ZRN_FunctionMammon() = default;

ZRN_FunctionMammon::~ZRN_FunctionMammon() = default;

ZRN_Window* ZRN_FunctionMammon::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionMammon::createEntrance()
{
    return nullptr;
}
