#pragma once

#include "battle/ZRN_BattleAniBase.h"

// The hands-up piece of a combined cut-in: a piece of the caller's layout with nothing beyond the base.
class ZRN_BattleAniHTHandsUp : public ZRN_BattleAniBase
{
public:
    // Null when the layout cannot be read.
    static ZRN_BattleAniHTHandsUp* create(const std::string& file);

private:
    explicit ZRN_BattleAniHTHandsUp(const std::string& file);
};
