#include "player/ZRN_FunctionWorld.h"

ZRN_FunctionWorld::ZRN_FunctionWorld() = default;

ZRN_FunctionWorld::~ZRN_FunctionWorld() = default;

ZRN_Window* ZRN_FunctionWorld::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionWorld::createEntrance()
{
    return nullptr;
}
