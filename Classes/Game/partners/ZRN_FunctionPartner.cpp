#include "partners/ZRN_FunctionPartner.h"

ZRN_FunctionPartner::ZRN_FunctionPartner() = default;

ZRN_FunctionPartner::~ZRN_FunctionPartner() = default;

ZRN_Window* ZRN_FunctionPartner::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionPartner::createEntrance()
{
    return nullptr;
}
