#pragma once

#include <cstdint>

#include "base/RefVector.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_RoleLevelItem.h"

// The function-opening table "config/lvup_pro.xml", loaded on first use and kept for the
// process. A missing or unreadable file leaves it empty.
class ZRN_RoleLevelOpenManager : public ZRN_Singleton<ZRN_RoleLevelOpenManager>
{
public:
    static constexpr const char* kFile = "config/lvup_pro.xml";
    static constexpr std::size_t kMaxRows = 3;
    using Rows = engine::RefVector<ZRN_RoleLevelItem>;

    ZRN_RoleLevelOpenManager();

    // At most three rows for a player of that level and VIP level: what opens at the level and
    // next, led by what opened just before; at the highest level, what opened last. A row is
    // chosen from the levels above or at L only when its VIP level is above V. True when three
    // were found.
    bool pick(Rows& rows, uint32_t level, uint32_t vip) const;
    const Rows& getRows() const { return m_rows; }

private:
    Rows m_rows;
};
