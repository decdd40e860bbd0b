#pragma once

#include "arena/ZRN_WolldBossCfg.h"
#include "base/Ref.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_Singleton.h"

// The world boss's inspire options ("config/worldboss.xml": the "buff" children of the first
// element, in file order). Row i is inspire kind i + 1. Made and loaded on first use.
class ZRN_WorldBossSystem : public engine::Ref, public ZRN_Singleton<ZRN_WorldBossSystem>
{
public:
    static constexpr const char* kTableFile = "config/worldboss.xml";

    ZRN_WorldBossSystem();
    ~ZRN_WorldBossSystem() override;

    // Empties the table, then reads the file; a missing file leaves it empty.
    void load();
    const engine::RefVector<ZRN_WolldBossCfg>& getAddBuffCfg() const { return m_vBuffs; }
    // The row of an inspire kind (1-based), or null.
    ZRN_WolldBossCfg* getCfgOfKind(int kind) const { return kind >= 1 ? m_vBuffs.at(kind - 1u) : nullptr; }

private:
    engine::RefVector<ZRN_WolldBossCfg> m_vBuffs;
};
