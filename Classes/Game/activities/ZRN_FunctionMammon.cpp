/*
 * Sets the shared lottery controller up for activity 10010 and requests the records on loading.
 */
#include "activities/ZRN_FunctionMammon.h"

ZRN_FunctionMammon::ZRN_FunctionMammon() : ZRN_FunctionLuckyDraw(kActivityId, ZRN_LuckyEvent::kTypeMammon, true) {}

ZRN_FunctionMammon::~ZRN_FunctionMammon() = default;

void ZRN_FunctionMammon::onLoading()
{
    sendGetLuckyInfo();
}
