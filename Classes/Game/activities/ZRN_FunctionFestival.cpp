#include "activities/ZRN_FunctionFestival.h"

ZRN_FunctionFestival::ZRN_FunctionFestival() = default;

ZRN_FunctionFestival::~ZRN_FunctionFestival() = default;

ZRN_Window* ZRN_FunctionFestival::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionFestival::createEntrance()
{
    return nullptr;
}
