#include "activities/ZRN_FunctionDinner.h"

ZRN_FunctionDinner::ZRN_FunctionDinner() = default;

ZRN_FunctionDinner::~ZRN_FunctionDinner() = default;

ZRN_Window* ZRN_FunctionDinner::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionDinner::createEntrance()
{
    return nullptr;
}
