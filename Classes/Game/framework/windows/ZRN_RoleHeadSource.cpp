/*
 * Keeps the one installed head source as a bare pointer that it does not own, so a source must be
 * uninstalled before it is destroyed.
 */
#include "framework/windows/ZRN_RoleHeadSource.h"

namespace
{
const ZRN_RoleHeadSource*& currentSource()
{
    static const ZRN_RoleHeadSource* source = nullptr;
    return source;
}
} // namespace

void ZRN_RoleHeadSource::install(const ZRN_RoleHeadSource* source)
{
    currentSource() = source;
}

void ZRN_RoleHeadSource::uninstall(const ZRN_RoleHeadSource* source)
{
    if (currentSource() == source)
        currentSource() = nullptr;
}

const ZRN_RoleHeadSource* ZRN_RoleHeadSource::installed()
{
    return currentSource();
}
