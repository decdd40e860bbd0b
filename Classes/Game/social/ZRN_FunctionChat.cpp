#include "social/ZRN_FunctionChat.h"

ZRN_FunctionChat::ZRN_FunctionChat() = default;

ZRN_FunctionChat::~ZRN_FunctionChat() = default;

ZRN_Window* ZRN_FunctionChat::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionChat::createEntrance()
{
    return nullptr;
}
