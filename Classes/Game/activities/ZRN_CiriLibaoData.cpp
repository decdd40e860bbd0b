/*
 * Creates autoreleased gift records; a caller that keeps one must retain it.
 */
#include "activities/ZRN_CiriLibaoData.h"

ZRN_CiriLibaoData::ZRN_CiriLibaoData() = default;

ZRN_CiriLibaoData::~ZRN_CiriLibaoData() = default;

ZRN_CiriLibaoData* ZRN_CiriLibaoData::create()
{
    auto* record = new ZRN_CiriLibaoData();
    record->autorelease();
    return record;
}
