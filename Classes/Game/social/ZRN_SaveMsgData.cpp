/*
 * Defines the destructor here, out of line; the class is otherwise abstract.
 */
#include "social/ZRN_SaveMsgData.h"

ZRN_SaveMsgData::~ZRN_SaveMsgData() = default;
