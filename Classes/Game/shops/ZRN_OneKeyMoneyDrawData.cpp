/*
 * Defines the destructor of the reference-counted record of one drawing.
 */
#include "shops/ZRN_OneKeyMoneyDrawData.h"

ZRN_OneKeyMoneyDrawData::~ZRN_OneKeyMoneyDrawData() = default;
