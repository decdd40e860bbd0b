#pragma once

#include <cstdint>
#include <functional>

#include "framework/windows/ZRN_ResWindow.h"

// The floating number of one HP change: plays "crit", then calls its finished callback and
// removes itself.
class ZRN_EffectiveNodeDamage : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFile = "res/eff_node_damage.ccbi";

    ENGINE_CREATE_FUNC(ZRN_EffectiveNodeDamage)
    ZRN_EffectiveNodeDamage();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    // Heals (above 0) in the heal glyphs, the rest in the damage glyphs; critical numbers larger.
    void setData(int64_t value, bool critical);
    void setFinishedCallback(const std::function<void()>& callback) { m_finished = callback; }
    engine::Node* getNumber() const { return m_pNumber; }

private:
    void onEnd();

    std::function<void()> m_finished;
    engine::Node* m_pNumber = nullptr;
    engine::RefPtr<engine::Node> m_pNodeNormal;
    engine::RefPtr<engine::Node> m_pNodeCrite;
};
