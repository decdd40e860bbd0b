#pragma once

#include <functional>

#include "base/RefVector.h"

class ZRN_FightRole;
class ZRN_PartnerDetail;
class ZRN_Window;

// What a team comparison after a battle shows: both sides' headers and rows, the outcome,
// and what runs when the comparison closes (may be empty).
struct ZRN_TeamCompare
{
    const ZRN_FightRole* attacker = nullptr;
    const ZRN_FightRole* defender = nullptr;
    engine::RefVector<ZRN_PartnerDetail> atkRows;
    engine::RefVector<ZRN_PartnerDetail> defRows;
    bool win = false;
    std::function<void()> onClose;
};

// The maker of the team comparison window, installed by the partner windows' side; the
// result fillers open no comparison while none is installed.
class ZRN_TeamCompareMaker
{
public:
    // An autoreleased window filled from the description, or null.
    using Maker = std::function<ZRN_Window*(const ZRN_TeamCompare&)>;

    static void install(Maker maker);
    static bool installed();
    // Null without a maker or when the maker gives none.
    static ZRN_Window* make(const ZRN_TeamCompare& compare);
};
