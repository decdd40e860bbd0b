#include "shops/ZRN_FunctionToy.h"

ZRN_FunctionToy::ZRN_FunctionToy() = default;

ZRN_FunctionToy::~ZRN_FunctionToy() = default;

ZRN_Window* ZRN_FunctionToy::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionToy::createEntrance()
{
    return nullptr;
}
