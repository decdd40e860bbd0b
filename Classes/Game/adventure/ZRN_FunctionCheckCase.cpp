#include "adventure/ZRN_FunctionCheckCase.h"

ZRN_FunctionCheckCase::ZRN_FunctionCheckCase() = default;

ZRN_FunctionCheckCase::~ZRN_FunctionCheckCase() = default;

ZRN_Window* ZRN_FunctionCheckCase::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionCheckCase::createEntrance()
{
    return nullptr;
}
