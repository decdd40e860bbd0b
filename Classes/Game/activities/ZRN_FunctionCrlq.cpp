#include "activities/ZRN_FunctionCrlq.h"

ZRN_FunctionCrlq::ZRN_FunctionCrlq() = default;

ZRN_FunctionCrlq::~ZRN_FunctionCrlq() = default;

ZRN_Window* ZRN_FunctionCrlq::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionCrlq::createEntrance()
{
    return nullptr;
}
