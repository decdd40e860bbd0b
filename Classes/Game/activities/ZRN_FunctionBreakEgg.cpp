/*
 * Passes the event's activity id and type to the shared lucky-draw controller.
 */
#include "activities/ZRN_FunctionBreakEgg.h"

ZRN_FunctionBreakEgg::ZRN_FunctionBreakEgg() : ZRN_FunctionLuckyDraw(kActivityId, ZRN_LuckyEvent::kTypeBreakEgg, false)
{
}

ZRN_FunctionBreakEgg::~ZRN_FunctionBreakEgg() = default;

void ZRN_FunctionBreakEgg::onLoading() {}
