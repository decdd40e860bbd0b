#pragma once

#include <cstdint>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The player level at which each of the six formation positions opens, from
// "config/formation.xml" ("formation|formation" rows with "pos" and "levellimit"). A position
// the file does not list opens at level 0. Main thread only.
class ZRN_FormationConfigure : public ZRN_NativeData, public ZRN_Singleton<ZRN_FormationConfigure>
{
public:
    static constexpr const char* kFile = "config/formation.xml";
    static constexpr int kPositions = 6;

    ZRN_FormationConfigure();
    ~ZRN_FormationConfigure() override;

    // Rows outside positions 1..6 are ignored; a later row for a position replaces an earlier
    // one. Always true (a missing file leaves every position open).
    bool load() override;
    void destroy() override;

    // The unlock level of a position 1..6; 0 outside.
    uint16_t getUnlockLevel(int position) const;
    // The number of positions open at the level.
    int getLimitPartnerByLevel(int level) const;
    // The same at the player's current level.
    int getLimitPartner() const;
    // The number of positions still locked at the level.
    int getLockGerNumber(int level) const;
    // The unlock level of the first position (in position order) still locked at the level;
    // 0 when every position is open.
    int getNextUnlockLevel(int level) const;

private:
    uint16_t m_nLevels[kPositions + 1];
};
