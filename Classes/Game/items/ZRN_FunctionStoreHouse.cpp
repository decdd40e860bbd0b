#include "items/ZRN_FunctionStoreHouse.h"

ZRN_FunctionStoreHouse::ZRN_FunctionStoreHouse() = default;

ZRN_FunctionStoreHouse::~ZRN_FunctionStoreHouse() = default;

ZRN_Window* ZRN_FunctionStoreHouse::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionStoreHouse::createEntrance()
{
    return nullptr;
}
