#pragma once

#include "adventure/ZRN_BattleCoinCfg.h"
#include "base/Ref.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The difficulties of both daily challenges, in file order ("config/chapter_resources.xml":
// from the root's first "chapter" element on, every sibling is a chapter; "type" 1 is the gold
// challenge, 2 the second one, and each "rewards" child one difficulty). A difficulty's number
// on the wire is its position in its list plus one. Loaded by the data centre.
class ZRN_BattleCoinSystem : public engine::Ref, public ZRN_NativeData, public ZRN_Singleton<ZRN_BattleCoinSystem>
{
public:
    static constexpr const char* kTableFile = "config/chapter_resources.xml";

    ZRN_BattleCoinSystem();
    ~ZRN_BattleCoinSystem() override;

    // False, both lists left empty, when the file cannot be read.
    bool load() override;
    void destroy() override;
    const engine::RefVector<ZRN_BattleCoinCfg>& getBattleCoinVec() const { return m_vBattleCoin; }
    const engine::RefVector<ZRN_BattleCoinCfg>& getDiyuqingbingVec() const { return m_vDiyuqingbing; }
    // Mode 1 the gold list, any other mode the second list.
    const engine::RefVector<ZRN_BattleCoinCfg>& getListOfMode(int mode) const
    {
        return mode == 1 ? m_vBattleCoin : m_vDiyuqingbing;
    }

private:
    engine::RefVector<ZRN_BattleCoinCfg> m_vBattleCoin;
    engine::RefVector<ZRN_BattleCoinCfg> m_vDiyuqingbing;
};
