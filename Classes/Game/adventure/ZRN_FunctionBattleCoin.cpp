/*
 * Gives the shared daily challenge controller its mode byte and its own data object, and opens the
 * window bound to it.
 */
#include "adventure/ZRN_FunctionBattleCoin.h"

#include "adventure/ZRN_BattleCoinMain.h"

ZRN_FunctionBattleCoin::ZRN_FunctionBattleCoin()
    : ZRN_DailyChallengeFunction(kMode, new ZRN_BattleCoinData())
{
}

ZRN_FunctionBattleCoin::~ZRN_FunctionBattleCoin() = default;

ZRN_Window* ZRN_FunctionBattleCoin::createMainWindow(void*)
{
    return ZRN_BattleCoinMain::createFor(this);
}
