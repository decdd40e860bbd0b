#pragma once

#include "framework/tables/ZRN_Attribute.h"

// One base attribute of an item template: a type and the value at level 1.
class ZRN_ItemAttribute : public ZRN_Attribute
{
public:
    ZRN_ItemAttribute();
    ZRN_ItemAttribute(uint8_t type, float value, bool percent);
    ~ZRN_ItemAttribute() override;
};
