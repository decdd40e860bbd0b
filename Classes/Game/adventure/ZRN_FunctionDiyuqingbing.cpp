#include "adventure/ZRN_FunctionDiyuqingbing.h"

ZRN_FunctionDiyuqingbing::ZRN_FunctionDiyuqingbing() = default;

ZRN_FunctionDiyuqingbing::~ZRN_FunctionDiyuqingbing() = default;

ZRN_Window* ZRN_FunctionDiyuqingbing::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionDiyuqingbing::createEntrance()
{
    return nullptr;
}
