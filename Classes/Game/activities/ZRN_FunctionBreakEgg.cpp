#include "activities/ZRN_FunctionBreakEgg.h"

ZRN_FunctionBreakEgg::ZRN_FunctionBreakEgg() = default;

ZRN_FunctionBreakEgg::~ZRN_FunctionBreakEgg() = default;

ZRN_Window* ZRN_FunctionBreakEgg::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionBreakEgg::createEntrance()
{
    return nullptr;
}
