#include "shops/ZRN_FunctionTreasureShop.h"

ZRN_FunctionTreasureShop::ZRN_FunctionTreasureShop() = default;

ZRN_FunctionTreasureShop::~ZRN_FunctionTreasureShop() = default;

ZRN_Window* ZRN_FunctionTreasureShop::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionTreasureShop::createEntrance()
{
    return nullptr;
}
