#ifndef ZRN_ACCOUNT_ZRN_LAYERLOGIN_H
#define ZRN_ACCOUNT_ZRN_LAYERLOGIN_H

#include "account/ZRN_DelegateRegistration.h"
#include "account/ZRN_LoginDelegate.h"
#include "framework/windows/ZRN_ResWindow.h"

#include <string>

namespace engine
{
class Label;
}
class ZRN_RichText;

// The login window of the start scene: the service's notice, the account, the chosen zone
// with its state and the login button. It is the SDK object's login delegate while it lives.
// Choosing a zone points the message client at the zone's address and port.
//
// Layout "res/login_layer_defult.ccbi":
//   m_pNodeLogin                               node   everything but the notice
//   m_pNodeServerList                          node
//   m_pServerNameText                          label
//   m_pNodeServerState1/2/3                    node   full, new, maintenance
//   m_pNodeAccount                             node
//   m_pAccountText                             label
//   m_pNodePublicNotice                        node   area of the notice
//   handlers onLoginClicked (menu item), onClickServerList and onClickInputAccount (control
//   buttons); timeline "Default Timeline"
class ZRN_LayerLogin : public ZRN_ResWindow, public ZRN_LoginDelegate
{
public:
    // The account centre, pushed into this window.
    static constexpr int kAccountCenterTag = 1;
    static constexpr int kServerPanelTag = 2;
    static constexpr int kNoticeTag = 1;
    static constexpr const char* kReadyParameter = "this param is not used because of the binding paramter is valide";

    static ZRN_LayerLogin* create();

    void showServerNode(bool show) override;
    void showAccountNode(bool show) override;
    void setAccount(const char* account) override;
    void setServerDetail(const ZRN_ServerZoneDetail* zone) override;
    void onRegisterAccountSuccessed() override;
    void showLogin() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void popLoginLayer();
    // The account centre's login callback: the account, its credential and the guest flag.
    void ready4Login(const std::string& account, const std::string& credential, bool isGuest);

    void onLoginClicked(engine::Ref* sender);
    void onClickServerList(engine::Ref* sender, engine::ControlEvent event);
    void onClickInputAccount(engine::Ref* sender, engine::ControlEvent event);

    engine::Node* getLoginNode() const { return m_pNodeLogin.get(); }
    engine::Label* getAccountText() const { return m_pAccountText.get(); }
    engine::Label* getServerNameText() const { return m_pServerNameText.get(); }
    // 1 full, 2 new, 3 maintenance: the state mark shown, 0 for none.
    int getShownServerState() const;

protected:
    ZRN_LayerLogin();

private:
    // The update service's notice.
    static std::string noticeContent();

    ZRN_DelegateRegistration m_registration;
    engine::RefPtr<engine::Node> m_pNodeLogin;
    engine::RefPtr<engine::Node> m_pNodeServerList;
    engine::RefPtr<engine::Label> m_pServerNameText;
    engine::RefPtr<engine::Node> m_pNodeServerState1;
    engine::RefPtr<engine::Node> m_pNodeServerState2;
    engine::RefPtr<engine::Node> m_pNodeServerState3;
    engine::RefPtr<engine::Node> m_pNodeAccount;
    engine::RefPtr<engine::Label> m_pAccountText;
    engine::RefPtr<engine::Node> m_pNodePublicNotice;
};

#endif
