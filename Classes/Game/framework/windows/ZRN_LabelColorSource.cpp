/*
 * Keeps one unowned pointer to the current colour source: the last install wins, and a source must
 * be uninstalled before it is destroyed.
 */
#include "framework/windows/ZRN_LabelColorSource.h"

namespace
{
const ZRN_LabelColorSource* g_pInstalled = nullptr;
} // namespace

void ZRN_LabelColorSource::install(const ZRN_LabelColorSource* source)
{
    g_pInstalled = source;
}

void ZRN_LabelColorSource::uninstall(const ZRN_LabelColorSource* source)
{
    if (g_pInstalled == source)
        g_pInstalled = nullptr;
}

const ZRN_LabelColorSource* ZRN_LabelColorSource::installed()
{
    return g_pInstalled;
}
