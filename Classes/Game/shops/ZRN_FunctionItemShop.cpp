#include "shops/ZRN_FunctionItemShop.h"

ZRN_FunctionItemShop::ZRN_FunctionItemShop() = default;

ZRN_FunctionItemShop::~ZRN_FunctionItemShop() = default;

ZRN_Window* ZRN_FunctionItemShop::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionItemShop::createEntrance()
{
    return nullptr;
}
