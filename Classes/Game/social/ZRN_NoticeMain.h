#pragma once

#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class NineSliceSprite;
class ScrollView;
} // namespace engine

// The game notice: the notice store's text in a scrolling area, closed by its button.
//
// Layout "res/notice_layer_01.ccbi" (full-screen touch blocker):
//   m_pScaleSpriteFrame  nine-slice sprite  the frame
//   m_pNodeContainel     node               the text area
//   a control button                        handler onNextClicked
class ZRN_NoticeMain : public ZRN_FunctionWindow
{
public:
    static constexpr float kFontSize = 20.f;

    static ZRN_NoticeMain* create();

    ZRN_NoticeMain();
    ~ZRN_NoticeMain() override;

    void onFinishedInitialize() override;
    // Shows the store's notice text from its top.
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onNextClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

private:
    engine::RefPtr<engine::NineSliceSprite> m_pScaleSpriteFrame;
    engine::RefPtr<engine::Node> m_pNodeContainel;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
};
