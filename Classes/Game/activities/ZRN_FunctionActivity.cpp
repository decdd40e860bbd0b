#include "activities/ZRN_FunctionActivity.h"

ZRN_FunctionActivity::ZRN_FunctionActivity() = default;

ZRN_FunctionActivity::~ZRN_FunctionActivity() = default;

ZRN_Window* ZRN_FunctionActivity::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionActivity::createEntrance()
{
    return nullptr;
}
