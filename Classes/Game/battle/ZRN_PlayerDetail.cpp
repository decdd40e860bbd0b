/*
 * Hands out fighter details already autoreleased; a caller that keeps one must retain it.
 */
#include "battle/ZRN_PlayerDetail.h"

ZRN_PlayerDetail* ZRN_PlayerDetail::create()
{
    auto* detail = new ZRN_PlayerDetail();
    detail->autorelease();
    return detail;
}

ZRN_PlayerDetail::ZRN_PlayerDetail() = default;

ZRN_PlayerDetail::~ZRN_PlayerDetail() = default;
