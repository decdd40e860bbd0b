#pragma once

#include <cstdint>

// The player's level and VIP level as the gates and rules read them. The player record
// installs itself; with none installed both read 0. Main thread only.
class ZRN_RoleLevelSource
{
public:
    virtual ~ZRN_RoleLevelSource() = default;

    virtual uint16_t getLevel() const = 0;
    virtual uint8_t getVipLevel() const = 0;

    static void install(const ZRN_RoleLevelSource* source);
    // Clears the installed source only when it is `source`.
    static void uninstall(const ZRN_RoleLevelSource* source);
    static const ZRN_RoleLevelSource* installed();

    // The installed source's values; 0 without one.
    static uint16_t level();
    static uint8_t vipLevel();
};
