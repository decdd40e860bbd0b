#include "activities/ZRN_FunctionAllActivity.h"

ZRN_FunctionAllActivity::ZRN_FunctionAllActivity() = default;

ZRN_FunctionAllActivity::~ZRN_FunctionAllActivity() = default;

ZRN_Window* ZRN_FunctionAllActivity::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionAllActivity::createEntrance()
{
    return nullptr;
}
