/*
 * Keeps one borrowed source pointer per reward kind in a file-local table; install, uninstall and
 * installed all check the kind before indexing, so kind 0 or 3 stores nothing and reads as null.
 */
#include "framework/tables/ZRN_RewardTemplateSource.h"

namespace
{
constexpr uint8_t kKinds = 3;
const ZRN_RewardTemplateSource* g_pSources[kKinds] = {};
} // namespace

void ZRN_RewardTemplateSource::install(uint8_t kind, const ZRN_RewardTemplateSource* source)
{
    if (kind > 0 && kind < kKinds)
        g_pSources[kind] = source;
}

void ZRN_RewardTemplateSource::uninstall(uint8_t kind, const ZRN_RewardTemplateSource* source)
{
    if (kind > 0 && kind < kKinds && g_pSources[kind] == source)
        g_pSources[kind] = nullptr;
}

const ZRN_RewardTemplateSource* ZRN_RewardTemplateSource::installed(uint8_t kind)
{
    return kind > 0 && kind < kKinds ? g_pSources[kind] : nullptr;
}
