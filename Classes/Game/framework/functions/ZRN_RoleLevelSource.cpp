/*
 * Keeps one global pointer to the current level source and answers the static level queries
 * through it.
 */
#include "framework/functions/ZRN_RoleLevelSource.h"

namespace
{
const ZRN_RoleLevelSource* g_pInstalled = nullptr;
} // namespace

void ZRN_RoleLevelSource::install(const ZRN_RoleLevelSource* source)
{
    g_pInstalled = source;
}

void ZRN_RoleLevelSource::uninstall(const ZRN_RoleLevelSource* source)
{
    // The comparison lets an old source uninstall itself late without removing the one installed
    // after it.
    if (g_pInstalled == source)
        g_pInstalled = nullptr;
}

const ZRN_RoleLevelSource* ZRN_RoleLevelSource::installed()
{
    return g_pInstalled;
}

uint16_t ZRN_RoleLevelSource::level()
{
    return g_pInstalled ? g_pInstalled->getLevel() : 0;
}

uint8_t ZRN_RoleLevelSource::vipLevel()
{
    return g_pInstalled ? g_pInstalled->getVipLevel() : 0;
}
