#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine
class ZRN_MailData;

// A row of the mail list: sender, time and title; its button opens the mail.
//
// Layout "res/mail_node_unit.ccbi":
//   m_pNodeSize (node, the row's size), m_pMailIcon (sprite), m_pSourceText, m_pTimeText,
//   m_pLableTitle (labels); handler "onViewEmailClicked" (control button)
class ZRN_MailNodeSystem : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/mail_node_unit.ccbi";
    using ViewCallback = std::function<void(ZRN_MailData*)>;

    // A row of the mail (none allowed).
    static ZRN_MailNodeSystem* create(ZRN_MailData* mail = nullptr);
    // The row size, measured once from a built row; (-1, -1) while none could be built.
    static engine::Size getNodeSize();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    // The mail is retained while shown.
    void setMailData(ZRN_MailData* mail);
    ZRN_MailData* getMailData() const { return m_pMail.get(); }
    void setViewCallBack(ViewCallback callback) { m_viewCallback = std::move(callback); }

    void onViewEmailClicked(engine::Ref* sender, engine::ControlEvent event);

    ~ZRN_MailNodeSystem() override;

protected:
    ZRN_MailNodeSystem();

private:
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pMailIcon;
    engine::RefPtr<engine::Label> m_pSourceText;
    engine::RefPtr<engine::Label> m_pTimeText;
    engine::RefPtr<engine::Label> m_pLableTitle;
    engine::RefPtr<ZRN_MailData> m_pMail;
    ViewCallback m_viewCallback;
};
