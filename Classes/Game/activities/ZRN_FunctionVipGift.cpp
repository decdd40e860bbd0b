#include "activities/ZRN_FunctionVipGift.h"

ZRN_FunctionVipGift::ZRN_FunctionVipGift() = default;

ZRN_FunctionVipGift::~ZRN_FunctionVipGift() = default;

ZRN_Window* ZRN_FunctionVipGift::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionVipGift::createEntrance()
{
    return nullptr;
}
