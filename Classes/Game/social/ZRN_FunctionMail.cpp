#include "social/ZRN_FunctionMail.h"

ZRN_FunctionMail::ZRN_FunctionMail() : m_nReadCount(0) {}

ZRN_FunctionMail::~ZRN_FunctionMail() = default;

ZRN_Window* ZRN_FunctionMail::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionMail::createEntrance()
{
    return nullptr;
}
