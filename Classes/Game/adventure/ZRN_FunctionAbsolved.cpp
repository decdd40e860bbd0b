#include "adventure/ZRN_FunctionAbsolved.h"

ZRN_FunctionAbsolved::ZRN_FunctionAbsolved() = default;

ZRN_FunctionAbsolved::~ZRN_FunctionAbsolved() = default;

ZRN_Window* ZRN_FunctionAbsolved::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionAbsolved::createEntrance()
{
    return nullptr;
}
