#pragma once

#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class ScrollView;
} // namespace engine

// The tournament's own rule text in a scroll view over node_rule, scrolled to the top. The
// text is class-wide (empty until set). Layout "res/monsterrace_layer_rule.ccbi", blocker mode
// 4; menu handler "onCloseClick".
class ZRN_LayerPerfectRaceRule : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/monsterrace_layer_rule.ccbi";
    static constexpr float kFontSize = 24.f;

    ZRN_LayerPerfectRaceRule();
    ~ZRN_LayerPerfectRaceRule() override;
    static ZRN_LayerPerfectRaceRule* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onBackClicked(engine::Ref* sender);

    // Nothing for a null text.
    static void setRuleString(const char* text);
    static const std::string& getRuleString() { return m_szRule; }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    engine::Label* getRuleLabel() const { return m_pLabel.get(); }

private:
    static std::string m_szRule;
    engine::RefPtr<engine::Node> node_rule;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Label> m_pLabel;
};
