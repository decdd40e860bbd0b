#include "player/ZRN_FunctionAchievement.h"

ZRN_FunctionAchievement::ZRN_FunctionAchievement() = default;

ZRN_FunctionAchievement::~ZRN_FunctionAchievement() = default;

ZRN_Window* ZRN_FunctionAchievement::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionAchievement::createEntrance()
{
    return nullptr;
}
