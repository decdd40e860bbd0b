#include "activities/ZRN_FunctionSign.h"

ZRN_FunctionSign::ZRN_FunctionSign() = default;

ZRN_FunctionSign::~ZRN_FunctionSign() = default;

ZRN_Window* ZRN_FunctionSign::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionSign::createEntrance()
{
    return nullptr;
}
