/*
 * Builds an attack piece from the given layout; playback and finishing come unchanged from
 * ZRN_BattleAniBase.
 */
#include "battle/ZRN_BattleAniHTAttack.h"

ZRN_BattleAniHTAttack::ZRN_BattleAniHTAttack(const std::string& file) : ZRN_BattleAniBase(file) {}

ZRN_BattleAniHTAttack* ZRN_BattleAniHTAttack::create(const std::string& file)
{
    return initialised(new ZRN_BattleAniHTAttack(file));
}
