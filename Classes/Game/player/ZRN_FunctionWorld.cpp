#include "player/ZRN_FunctionWorld.h"

#include "player/ZRN_WorldNodeEntrance.h"

ZRN_FunctionWorld::ZRN_FunctionWorld() = default;

ZRN_FunctionWorld::~ZRN_FunctionWorld() = default;

ZRN_Window* ZRN_FunctionWorld::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionWorld::createEntrance()
{
    return ZRN_WorldNodeEntrance::create(this);
}
