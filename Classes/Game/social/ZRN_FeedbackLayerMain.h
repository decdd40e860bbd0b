#pragma once

#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class ControlButton;
class EditBox;
class TextField;
} // namespace engine

// The feedback form: a title and a text for the game's operators, sent through the gate
// table's sender (10134); the server's verdict (10135) shows as a floating message and the
// form stays open with both texts as typed. What is sent is cleaned first (control
// characters out, blanks trimmed) and must be neither empty nor too long; the button waits
// for the verdict (or the loading overlay's end). While the server keeps feedback closed the
// form shows no fields.
//
// Layout "res/feedback_layer_main.ccbi": m_pEditTitle (edit box), m_pNodeTextFeild (the area
// of the text field made in code), m_pBtnOk; handlers "onCloseClick" (menu item),
// "onConfirmClicked" (control button).
class ZRN_FeedbackLayerMain : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/feedback_layer_main.ccbi";
    static constexpr uint16_t kFeedbackReply = 10135;
    static constexpr int kLoadingSeconds = 15;
    static constexpr int kMaxTitleLength = 30;
    static constexpr int kMaxTextLength = 300;

    static ZRN_FeedbackLayerMain* create();
    ~ZRN_FeedbackLayerMain() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onCloseClick(engine::Ref* sender);
    void onConfirmClicked(engine::Ref* sender, engine::ControlEvent event);

    // The text of a verdict code; empty for a code without one.
    static std::string resultText(uint8_t code);
    // The text without control characters (line breaks stay in a multi-line text) and without
    // blanks at either end.
    static std::string cleanText(const std::string& text, bool multiLine);

    engine::EditBox* getTitleBox() const { return m_pEditTitle.get(); }
    engine::TextField* getTextField() const { return m_pTextField.get(); }
    engine::ControlButton* getButton() const { return m_pBtnOk.get(); }

private:
    ZRN_FeedbackLayerMain();
    // The button takes a new attempt again.
    void stopWaiting();

    engine::RefPtr<engine::EditBox> m_pEditTitle;
    engine::RefPtr<engine::Node> m_pNodeTextFeild;
    engine::RefPtr<engine::ControlButton> m_pBtnOk;
    engine::RefPtr<engine::TextField> m_pTextField;
};
