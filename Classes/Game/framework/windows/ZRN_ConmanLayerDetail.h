#ifndef ZRN_FRAMEWORK_ZRN_CONMANLAYERDETAIL_H
#define ZRN_FRAMEWORK_ZRN_CONMANLAYERDETAIL_H

#include "framework/windows/ZRN_ResWindow.h"

namespace engine {
class ControlButton;
class Label;
class ScrollView;
}

// A titled box with a scrolling detail node and one OK button (the start screen's notice).
// OK calls its callback, then closes the box.
//
// Layout "res/common_layer_detail.ccbi":
//   m_pLabelTitle    label           the title
//   m_pNodeContent   node            the detail area (the scroll view takes its size)
//   m_pBtnOk         control button  handler onOkayClicked
class ZRN_ConmanLayerDetail : public ZRN_ResWindow {
public:
    ENGINE_CREATE_FUNC(ZRN_ConmanLayerDetail)

    ZRN_ConmanLayerDetail();
    ~ZRN_ConmanLayerDetail() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setTitle(const std::string& title);
    // The OK button's title in every state.
    void setOkayTitle(const char* title);
    void setOkayCallBack(const std::function<void()>& callback);
    // Shows `node` in the scroll view from its top.
    void setDetailNode(engine::Node* node);
    void setConetentOffset(const engine::Vec2& offset);
    // The detail area's size; callers build the detail node to its width.
    engine::Size getPanelContentSize() const;

    void onOkayClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getOkayButton() const { return m_pBtnOk.get(); }
    engine::Label* getTitleLabel() const { return m_pLabelTitle.get(); }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

private:
    std::function<void()> m_okayCallback;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Node> m_pNodeContent;
    engine::RefPtr<engine::ControlButton> m_pBtnOk;
};

#endif
