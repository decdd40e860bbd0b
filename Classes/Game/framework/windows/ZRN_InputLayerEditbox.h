#ifndef ZRN_FRAMEWORK_ZRN_INPUTLAYEREDITBOX_H
#define ZRN_FRAMEWORK_ZRN_INPUTLAYEREDITBOX_H

#include "framework/windows/ZRN_ResWindow.h"

namespace engine {
class ControlButton;
class EditBox;
}

// A one-line text input box with an OK button (the home screen's command box). The bottom
// 100 points of the screen stay touchable. OK hands the text to the confirm callback, which
// decides whether to close the box; without a callback OK closes it.
//
// Layout "res/message_layer_exitbox.ccbi":
//   m_pEditBox  edit box        the input
//   m_pBtnOk    control button  handler onConfirmClicked2
class ZRN_InputLayerEditbox : public ZRN_ResWindow {
public:
    using ConfirmCallback = std::function<void(const char* text, ZRN_InputLayerEditbox* box)>;

    ENGINE_CREATE_FUNC(ZRN_InputLayerEditbox)

    ZRN_InputLayerEditbox();
    ~ZRN_InputLayerEditbox() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setEditboxPlaceHolder(const char* text);
    void setConfirmCallBack(const ConfirmCallback& callback);

    void onConfirmClicked2(engine::Ref* sender, engine::ControlEvent event);

    engine::EditBox* getEditBox() const { return m_pEditBox.get(); }
    engine::ControlButton* getOkayButton() const { return m_pBtnOk.get(); }

private:
    engine::RefPtr<engine::EditBox> m_pEditBox;
    engine::RefPtr<engine::ControlButton> m_pBtnOk;
    ConfirmCallback m_confirmCallback;
};

#endif
