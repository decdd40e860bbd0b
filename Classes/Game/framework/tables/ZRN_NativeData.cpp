/*
 * Gives the table interface an out-of-line default virtual destructor.
 */
#include "framework/tables/ZRN_NativeData.h"

ZRN_NativeData::~ZRN_NativeData() = default;
