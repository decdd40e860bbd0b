#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
} // namespace engine

// One floating damage of the world boss (layout "res/boss_node_damage.ccbi"): a player's name
// over the damage digits; it leaves its parent when its timeline ends.
class ZRN_WorldBossNodeDamage : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/boss_node_damage.ccbi";

    ENGINE_CREATE_FUNC(ZRN_WorldBossNodeDamage)
    ZRN_WorldBossNodeDamage();
    ~ZRN_WorldBossNodeDamage() override;

    void onFinishedInitialize() override;
    // A window leaving the scene drops its completion callback: it is set again on entering, so
    // a number covered by the battle still leaves once the window is back.
    void onEnter() override;
    void onResetWnd() override {}
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void setRoleName(const std::string& name);
    // A negative value shows the digits of a loss.
    void setDamage(int64_t value);

    engine::Label* getLabelName() const { return m_pLabelName.get(); }
    engine::Node* getNodeDamage() const { return m_pNodeDamage.get(); }

private:
    void leaveWhenTheTimelineEnds();

    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Node> m_pNodeDamage;
};
