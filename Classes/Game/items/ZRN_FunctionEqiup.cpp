#include "items/ZRN_FunctionEqiup.h"

ZRN_FunctionEqiup::ZRN_FunctionEqiup() = default;

ZRN_FunctionEqiup::~ZRN_FunctionEqiup() = default;

ZRN_Window* ZRN_FunctionEqiup::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionEqiup::createEntrance()
{
    return nullptr;
}
