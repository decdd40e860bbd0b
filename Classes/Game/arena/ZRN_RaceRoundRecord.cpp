/*
 * Creates an empty autoreleased round, which ZRN_RaceRecord fills in directly.
 */
#include "arena/ZRN_RaceRoundRecord.h"

ZRN_RaceRoundRecord* ZRN_RaceRoundRecord::create()
{
    auto* round = new ZRN_RaceRoundRecord();
    round->autorelease();
    return round;
}
