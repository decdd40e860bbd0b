#include "activities/ZRN_FunctionGift.h"

ZRN_FunctionGift::ZRN_FunctionGift() = default;

ZRN_FunctionGift::~ZRN_FunctionGift() = default;

ZRN_Window* ZRN_FunctionGift::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionGift::createEntrance()
{
    return nullptr;
}
