#include "account/ZRN_FunctionRechargeShop.h"

ZRN_FunctionRechargeShop::ZRN_FunctionRechargeShop() = default;

ZRN_FunctionRechargeShop::~ZRN_FunctionRechargeShop() = default;

ZRN_Window* ZRN_FunctionRechargeShop::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionRechargeShop::createEntrance()
{
    return nullptr;
}
