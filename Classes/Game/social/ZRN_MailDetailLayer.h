#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class ScrollView;
} // namespace engine
class ZRN_LayerIconUnitContainer;
class ZRN_MailData;

// One mail opened: its text, a row of its reward icons and one button, "领取" for a mail with
// rewards and "删除" for one without.
//
// Layout "res/mail_layer_reward.ccbi":
//   m_pNodeContent (node, the text's area), m_pNodeRewardList (node, the icons' area),
//   m_pBtnCommit (control button, "onComitClicked"); handler "onCloseClick" (menu item)
class ZRN_MailDetailLayer : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/mail_layer_reward.ccbi";
    using MailCallback = std::function<void(ZRN_MailData*)>;

    static ZRN_MailDetailLayer* create(ZRN_MailData* mail);

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // The mail is retained while shown.
    void setMailData(ZRN_MailData* mail);
    ZRN_MailData* getMailData() const { return m_pMail.get(); }
    // Called with the mail before the window closes: the button, or the close button.
    void setCommitCallBack(MailCallback callback) { m_commitCallback = std::move(callback); }
    void setCloseCallBack(MailCallback callback) { m_closeCallback = std::move(callback); }
    bool hasReward() const { return m_bHasReward; }
    // The reward icons' grid; null for a mail without rewards.
    ZRN_LayerIconUnitContainer* getRewardGrid() const { return m_pRewardGrid.get(); }
    engine::ControlButton* getCommitButton() const { return m_pBtnCommit.get(); }

    void onCloseClick(engine::Ref* sender);
    void onComitClicked(engine::Ref* sender, engine::ControlEvent event);

    ~ZRN_MailDetailLayer() override;

protected:
    ZRN_MailDetailLayer();

private:
    void showText();
    void showRewards();
    // Calls the callback with the mail, then closes the window.
    void finish(const MailCallback& callback);

    engine::RefPtr<engine::Node> m_pNodeContent;
    engine::RefPtr<engine::Node> m_pNodeRewardList;
    engine::RefPtr<engine::ControlButton> m_pBtnCommit;
    engine::RefPtr<engine::ScrollView> m_pTextView;
    engine::RefPtr<engine::ScrollView> m_pRewardView;
    engine::RefPtr<ZRN_LayerIconUnitContainer> m_pRewardGrid;
    engine::RefPtr<ZRN_MailData> m_pMail;
    MailCallback m_commitCallback;
    MailCallback m_closeCallback;
    bool m_bHasReward = false;
};
