#include "items/ZRN_FunctionCompose.h"

ZRN_FunctionCompose::ZRN_FunctionCompose() = default;

ZRN_FunctionCompose::~ZRN_FunctionCompose() = default;

ZRN_Window* ZRN_FunctionCompose::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionCompose::createEntrance()
{
    return nullptr;
}
