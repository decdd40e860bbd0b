#ifndef ZRN_FRAMEWORK_ZRN_LAYERDIALOGMESSAGE_H
#define ZRN_FRAMEWORK_ZRN_LAYERDIALOGMESSAGE_H

#include "framework/windows/ZRN_ResWindow.h"

namespace engine {
class ControlButton;
class Label;
class ScrollView;
}

// The message box: a title, a scrolling content node, one middle button or a left and a
// right button, and a close control, each with its own callback that receives the box.
// Every button calls its callback, then closes the box.
//
// Layout "res/message_layer_popupmessage.ccbi":
//   m_pTextTitle       label           the title
//   m_pNodeContainer   node            the content area (the scroll view takes its size)
//   m_pBtnLeft         control button  handler onConfirmClicked
//   m_pBtnRight        control button  handler onBackClicked
//   m_pBtnMiddle       control button  handler onConfirmClicked2
//   a menu item                        handler onCloseClick
class ZRN_LayerDialogMessage : public ZRN_ResWindow {
public:
    ENGINE_CREATE_FUNC(ZRN_LayerDialogMessage)

    ZRN_LayerDialogMessage();
    ~ZRN_LayerDialogMessage() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // The scroll view's view size; zero before it exists.
    virtual engine::Size getViewSize() const;
    // Shows `content` in the scroll view from its top. A label is coloured as text on a light
    // background and wraps at the view's width. False for null.
    virtual bool setShowMessage(engine::Node* content);
    // One middle button titled `buttonTitle` (null keeps the layout's title).
    virtual void setShowDetail(const char* buttonTitle, engine::Node* content, const DialogCallback& onMiddle);
    // A left and a right button; a null title keeps the layout's.
    virtual void setShowDetail(const char* leftTitle, const char* rightTitle, engine::Node* content,
                               const DialogCallback& onLeft, const DialogCallback& onRight,
                               const DialogCallback& onClose);
    void setTitle(const char* title);

    void onCloseClick(engine::Ref* sender);
    void onConfirmClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBackClicked(engine::Ref* sender, engine::ControlEvent event);
    void onConfirmClicked2(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getLeftButton() const { return m_pBtnLeft.get(); }
    engine::ControlButton* getRightButton() const { return m_pBtnRight.get(); }
    engine::ControlButton* getMiddleButton() const { return m_pBtnMiddle.get(); }
    engine::Label* getTitleLabel() const { return m_pTextTitle.get(); }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }

private:
    DialogCallback m_leftCallback;
    DialogCallback m_rightCallback;
    DialogCallback m_middleCallback;
    DialogCallback m_closeCallback;
    engine::RefPtr<engine::ControlButton> m_pBtnLeft;
    engine::RefPtr<engine::ControlButton> m_pBtnRight;
    engine::RefPtr<engine::ControlButton> m_pBtnMiddle;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Label> m_pTextTitle;
};

#endif
