#include "partners/ZRN_FunctionHandBook.h"

ZRN_FunctionHandBook::ZRN_FunctionHandBook() = default;

ZRN_FunctionHandBook::~ZRN_FunctionHandBook() = default;

ZRN_Window* ZRN_FunctionHandBook::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionHandBook::createEntrance()
{
    return nullptr;
}
