#include "activities/ZRN_FunctionKaifujijin.h"

ZRN_FunctionKaifujijin::ZRN_FunctionKaifujijin() = default;

ZRN_FunctionKaifujijin::~ZRN_FunctionKaifujijin() = default;

ZRN_Window* ZRN_FunctionKaifujijin::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionKaifujijin::createEntrance()
{
    return nullptr;
}
