#include "shops/ZRN_FunctionChangeCoin.h"

ZRN_FunctionChangeCoin::ZRN_FunctionChangeCoin() = default;

ZRN_FunctionChangeCoin::~ZRN_FunctionChangeCoin() = default;

ZRN_Window* ZRN_FunctionChangeCoin::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionChangeCoin::createEntrance()
{
    return nullptr;
}
