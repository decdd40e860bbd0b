/*
 * Defines one shared text list for both challenge tables and maps fight results to it.
 */
#include "adventure/NSBattleCoinProtocol.h"

#define ZRN_CHALLENGE_TEXTS                                                                                          \
    {"挑战次数不足", "冷却时间中", "等级不足", "挑战冷却中", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}

namespace NSBattleCoinProtocol
{
const char* const Lan[kTextCount] = ZRN_CHALLENGE_TEXTS;

const char* textOfResult(const char* const (&texts)[kTextCount], int result)
{
    // Results count from 1 and indices from 0: result 2 gives texts[1].
    return result >= 1 && result <= 3 ? texts[result - 1] : "";
}
}

namespace NSDiyuqingbingProtocol
{
const char* const Lan[NSBattleCoinProtocol::kTextCount] = ZRN_CHALLENGE_TEXTS;
}
