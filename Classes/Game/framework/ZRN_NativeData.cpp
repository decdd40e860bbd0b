/*
 * Gives the class its destructor, with the default behaviour.
 */
#include "framework/ZRN_NativeData.h"

ZRN_NativeData::~ZRN_NativeData() = default;
