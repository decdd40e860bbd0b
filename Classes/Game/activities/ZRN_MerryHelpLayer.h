#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class ScrollView;
} // namespace engine

// The carnival's help: the reward title with up to three reward icons, the rules' title and
// the rules as rich text in a scroll view, from what the controller read of 20421.
//
// Layout "res/merry_layer_rule.ccbi" (full-screen blocker):
//   m_pLabelReward             label
//   m_pNodeIcon1..3            nodes, the reward slots
//   m_pLabelRule               label
//   m_pNodeRule                node framing the rules
//   a control button           handler onCloseClick
class ZRN_MerryHelpLayer : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/merry_layer_rule.ccbi";

    static ZRN_MerryHelpLayer* create();
    ~ZRN_MerryHelpLayer() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void onCloseClick(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

protected:
    ZRN_MerryHelpLayer();

private:
    engine::RefPtr<engine::Label> m_pLabelReward;
    engine::RefPtr<engine::Node> m_pNodeIcon1;
    engine::RefPtr<engine::Node> m_pNodeIcon2;
    engine::RefPtr<engine::Node> m_pNodeIcon3;
    engine::RefPtr<engine::Label> m_pLabelRule;
    engine::RefPtr<engine::Node> m_pNodeRule;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
};
