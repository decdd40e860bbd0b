/*
 * Creates the first-recharge gift record as an autoreleased object; a keeper must retain it.
 */
#include "activities/ZRN_FirstRechargeData.h"

ZRN_FirstRechargeData::ZRN_FirstRechargeData() = default;

ZRN_FirstRechargeData::~ZRN_FirstRechargeData() = default;

ZRN_FirstRechargeData* ZRN_FirstRechargeData::create()
{
    auto* record = new ZRN_FirstRechargeData();
    record->autorelease();
    return record;
}
