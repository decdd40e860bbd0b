/*
 * Builds a hands-up piece from the given layout; playback and finishing come unchanged from
 * ZRN_BattleAniBase.
 */
#include "battle/ZRN_BattleAniHTHandsUp.h"

ZRN_BattleAniHTHandsUp::ZRN_BattleAniHTHandsUp(const std::string& file) : ZRN_BattleAniBase(file) {}

ZRN_BattleAniHTHandsUp* ZRN_BattleAniHTHandsUp::create(const std::string& file)
{
    return initialised(new ZRN_BattleAniHTHandsUp(file));
}
