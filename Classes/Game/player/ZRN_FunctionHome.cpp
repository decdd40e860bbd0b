#include "player/ZRN_FunctionHome.h"

ZRN_FunctionHome::ZRN_FunctionHome() = default;

ZRN_FunctionHome::~ZRN_FunctionHome() = default;

ZRN_Window* ZRN_FunctionHome::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionHome::createEntrance()
{
    return nullptr;
}
