#ifndef ZRN_FRAMEWORK_ZRN_LAYERFUNCTIONRULE_H
#define ZRN_FRAMEWORK_ZRN_LAYERFUNCTIONRULE_H

#include "framework/windows/ZRN_ResWindow.h"

namespace engine {
class Label;
class ScrollView;
}

// The help box of a feature: its rule text in a scrolling view, with a close button.
//
// Layout "res/functiong_layer_rule.ccbi":
//   m_pTitle     label           the title
//   m_pNodeRule  node            the rule area (the scroll view takes its size)
//   a control button             handler onCloseClick
class ZRN_LayerFunctionRule : public ZRN_ResWindow {
public:
    // The help box of a function type, filled with its rule; null when the type has no rule.
    static ZRN_LayerFunctionRule* create(int type);

    ZRN_LayerFunctionRule();
    ~ZRN_LayerFunctionRule() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // The size rule nodes are built to: the scroll view's view size (zero before it exists).
    engine::Size getViewSize() const;
    // Shows a rule node from its top; false for null.
    bool setRuleNode(engine::Node* rule);
    // Shows the function table's rule of the type, built to the view size; false without one.
    bool setRuleByFunctionType(int type);

    void onCloseClick(engine::Ref* sender, engine::ControlEvent event);

    engine::Label* getTitleLabel() const { return m_pTitle.get(); }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

private:
    engine::RefPtr<engine::Label> m_pTitle;
    engine::RefPtr<engine::Node> m_pNodeRule;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
};

#endif
