#pragma once

#include "battle/ZRN_BattleAniBase.h"

// The attack piece of a combined cut-in: a piece of the caller's layout with nothing beyond the base.
class ZRN_BattleAniHTAttack : public ZRN_BattleAniBase
{
public:
    // Null when the layout cannot be read.
    static ZRN_BattleAniHTAttack* create(const std::string& file);

private:
    explicit ZRN_BattleAniHTAttack(const std::string& file);
};
