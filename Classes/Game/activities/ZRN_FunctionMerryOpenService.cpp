#include "activities/ZRN_FunctionMerryOpenService.h"

ZRN_FunctionMerryOpenService::ZRN_FunctionMerryOpenService() = default;

ZRN_FunctionMerryOpenService::~ZRN_FunctionMerryOpenService() = default;

ZRN_Window* ZRN_FunctionMerryOpenService::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionMerryOpenService::createEntrance()
{
    return nullptr;
}
