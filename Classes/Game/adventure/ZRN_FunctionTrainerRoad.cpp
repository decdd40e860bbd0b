#include "adventure/ZRN_FunctionTrainerRoad.h"

ZRN_FunctionTrainerRoad::ZRN_FunctionTrainerRoad() = default;

ZRN_FunctionTrainerRoad::~ZRN_FunctionTrainerRoad() = default;

ZRN_Window* ZRN_FunctionTrainerRoad::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionTrainerRoad::createEntrance()
{
    return nullptr;
}
