#include "arena/ZRN_FunctionWorldBoss.h"

ZRN_FunctionWorldBoss::ZRN_FunctionWorldBoss() = default;

ZRN_FunctionWorldBoss::~ZRN_FunctionWorldBoss() = default;

ZRN_Window* ZRN_FunctionWorldBoss::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionWorldBoss::createEntrance()
{
    return nullptr;
}
