/*
 * Creates an autoreleased match whose bracket position is fixed at construction.
 */
#include "arena/ZRN_RaceRecordWithPos.h"

ZRN_RaceRecordWithPos* ZRN_RaceRecordWithPos::create(int pos)
{
    auto* record = new ZRN_RaceRecordWithPos(pos);
    record->autorelease();
    return record;
}
