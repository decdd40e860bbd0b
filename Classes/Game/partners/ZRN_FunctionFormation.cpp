#include "partners/ZRN_FunctionFormation.h"

ZRN_FunctionFormation::ZRN_FunctionFormation() = default;

ZRN_FunctionFormation::~ZRN_FunctionFormation() = default;

ZRN_Window* ZRN_FunctionFormation::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionFormation::createEntrance()
{
    return nullptr;
}
