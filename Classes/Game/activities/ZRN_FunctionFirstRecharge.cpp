#include "activities/ZRN_FunctionFirstRecharge.h"

ZRN_FunctionFirstRecharge::ZRN_FunctionFirstRecharge() = default;

ZRN_FunctionFirstRecharge::~ZRN_FunctionFirstRecharge() = default;

ZRN_Window* ZRN_FunctionFirstRecharge::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionFirstRecharge::createEntrance()
{
    return nullptr;
}
