#include "activities/ZRN_FunctionToyDiscount.h"

ZRN_FunctionToyDiscount::ZRN_FunctionToyDiscount() = default;

ZRN_FunctionToyDiscount::~ZRN_FunctionToyDiscount() = default;

ZRN_Window* ZRN_FunctionToyDiscount::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionToyDiscount::createEntrance()
{
    return nullptr;
}
