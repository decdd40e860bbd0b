#include "shops/ZRN_FunctionBadgeShop.h"

ZRN_FunctionBadgeShop::ZRN_FunctionBadgeShop() = default;

ZRN_FunctionBadgeShop::~ZRN_FunctionBadgeShop() = default;

ZRN_Window* ZRN_FunctionBadgeShop::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionBadgeShop::createEntrance()
{
    return nullptr;
}
