#include "social/ZRN_FunctionFriend.h"

ZRN_FunctionFriend::ZRN_FunctionFriend() = default;

ZRN_FunctionFriend::~ZRN_FunctionFriend() = default;

ZRN_Window* ZRN_FunctionFriend::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionFriend::createEntrance()
{
    return nullptr;
}
