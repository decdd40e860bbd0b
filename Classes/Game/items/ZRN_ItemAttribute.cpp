/*
 * Passes the type, value and percent flag unchanged to the base attribute.
 */
#include "items/ZRN_ItemAttribute.h"

ZRN_ItemAttribute::ZRN_ItemAttribute() = default;

ZRN_ItemAttribute::ZRN_ItemAttribute(uint8_t type, float value, bool percent)
    : ZRN_Attribute(type, value, percent)
{
}

ZRN_ItemAttribute::~ZRN_ItemAttribute() = default;
