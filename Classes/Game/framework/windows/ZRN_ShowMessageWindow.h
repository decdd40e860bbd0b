#ifndef ZRN_FRAMEWORK_ZRN_SHOWMESSAGEWINDOW_H
#define ZRN_FRAMEWORK_ZRN_SHOWMESSAGEWINDOW_H

#include "framework/windows/ZRN_ResWindow.h"

namespace engine {
class Label;
}

// The floating message behind ZRN_ResWindow::showMessage(text). Its layout's default
// timeline animates it; when that timeline ends the window removes itself.
//
// Layout "res/message_layer_title.ccbi":
//   m_pTextMessage  label  the message text
//   an autoplaying timeline
class ZRN_ShowMessageWindow : public ZRN_ResWindow {
public:
    static ZRN_ShowMessageWindow* create(const char* text);

    ZRN_ShowMessageWindow();
    ~ZRN_ShowMessageWindow() override;

    void onEnter() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Sets the text; nothing for null.
    void setMsg(const char* text);
    engine::Label* getTextLabel() const { return m_pTextMessage.get(); }

private:
    engine::RefPtr<engine::Label> m_pTextMessage;
};

#endif
