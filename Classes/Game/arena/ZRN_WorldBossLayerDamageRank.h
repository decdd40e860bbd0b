#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "ui/ScrollViewDelegate.h"

namespace engine
{
class Label;
class Menu;
class ScrollView;
} // namespace engine
class ZRN_PlayerBattleInfo;

// The world boss's damage ranking, the current event's or the last one's (layout
// "res/boss_node_damagerank.ccbi", full-screen blocker): one ZRN_BossDamageRankUnit per
// entry in a scroll view over m_pNodeContainer, the first entry on top. Menu: onCloseClick.
class ZRN_WorldBossLayerDamageRank : public ZRN_ResWindow, public engine::ScrollViewDelegate
{
public:
    static constexpr const char* kLayout = "res/boss_node_damagerank.ccbi";

    ENGINE_CREATE_FUNC(ZRN_WorldBossLayerDamageRank)
    ZRN_WorldBossLayerDamageRank();
    ~ZRN_WorldBossLayerDamageRank() override;

    void onFinishedInitialize() override;
    void onResetWnd() override {}
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    // The titles are not shown.
    void setTitle(const char*) {}
    // Rows for the entries; an empty list changes nothing. The flag and the total are not used.
    void setData(const engine::RefVector<ZRN_PlayerBattleInfo>& list, bool, uint64_t);
    void onCloseClick(engine::Ref* sender);
    // Shows an entry in two labels: "击杀者 " (place -1) or "第<place>名 " before the name, and the
    // damage with its share of the total; nothing without an entry.
    void safeReset(ZRN_PlayerBattleInfo* entry, engine::Label* nameLabel, engine::Label* damageLabel, uint64_t total,
                   int place);

    engine::Node* getNodeContainer() const { return m_pNodeContainer.get(); }
    // The list's scroll view; null before a list was set.
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

private:
    engine::RefPtr<engine::Menu> m_pNodeMenu;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
};
