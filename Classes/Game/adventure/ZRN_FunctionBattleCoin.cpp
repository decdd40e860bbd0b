#include "adventure/ZRN_FunctionBattleCoin.h"

ZRN_FunctionBattleCoin::ZRN_FunctionBattleCoin() = default;

ZRN_FunctionBattleCoin::~ZRN_FunctionBattleCoin() = default;

ZRN_Window* ZRN_FunctionBattleCoin::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionBattleCoin::createEntrance()
{
    return nullptr;
}
