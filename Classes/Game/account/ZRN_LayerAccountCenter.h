#ifndef ZRN_ACCOUNT_ZRN_LAYERACCOUNTCENTER_H
#define ZRN_ACCOUNT_ZRN_LAYERACCOUNTCENTER_H

#include "framework/windows/ZRN_ResWindow.h"
#include "network/CallbackToken.h"

#include <functional>
#include <string>

namespace engine
{
class EditBox;
class HttpClient;
class HttpResponse;
}

// The account centre of the own accounts, opened from the login window: page 1 signs in with
// account and password, page 2 registers an account, page 3 changes a password; it also
// offers the guest login. Typed passwords are turned into credentials as they are read and
// are not kept.
//
// Layout "res/login_layer_account.ccbi":
//   m_pNodeLoginAccount (page 1), m_pEditLoginAccount, m_pEditLoginPassword, m_pNodeChPwd,
//   m_pNodeGuestLogin (places of the two text items made here);
//   m_pNodeAccountRegiste (page 2), m_pEditNewAccount, m_pEditNewPassword1,
//   m_pEditNewPassword2, m_pEditPhoneNumber;
//   m_pNodeResetPassword (page 3), m_pEditResetAccount, m_pEditResetPassword (the old one),
//   m_pEditResetPassword1, m_pEditResetPassword2;
//   handlers onCloseClicked, onExistAccountLogin (menu items); onLoginAccountClicked,
//   onGuestAccountLoginClicked, onCreateAccountClicked, onResetPasswordClicked,
//   onReturnBackClicked, onNewAccountRegist, onChangePassword (control buttons)
class ZRN_LayerAccountCenter : public ZRN_ResWindow
{
public:
    // The account, its credential and the guest flag.
    using LoginCallback = std::function<void(const std::string&, const std::string&, bool)>;
    using ExitCallback = std::function<void()>;

    static constexpr int kPageLogin = 1;
    static constexpr int kPageRegister = 2;
    static constexpr int kPageResetPassword = 3;

    static ZRN_LayerAccountCenter* create();

    void setLoginCallBack(const LoginCallback& callback) { m_loginCallback = callback; }
    void setExitCallBack(const ExitCallback& callback) { m_exitCallback = callback; }
    bool checkAccount(const std::string& account, const std::string& password1, const std::string& password2,
                      const std::string& phone);
    // change_password with the digests of both passwords; the answer goes to recv_reset_password.
    void request_reset_password(const std::string& account, const std::string& oldPassword,
                                const std::string& newPassword);
    // {"result": 0 changed, 1 no such account, 2 verification failed, 3 missing parameters}
    void recv_reset_password(engine::HttpClient* client, engine::HttpResponse* response);
    void resetPage();
    void initLabelMenu();
    int getPage() const { return m_nPage; }

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onCloseClicked(engine::Ref* sender);
    void onExistAccountLogin(engine::Ref* sender);
    void onLoginAccountClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGuestAccountLoginClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCreateAccountClicked(engine::Ref* sender, engine::ControlEvent event);
    void onResetPasswordClicked(engine::Ref* sender, engine::ControlEvent event);
    void onReturnBackClicked(engine::Ref* sender, engine::ControlEvent event);
    void onNewAccountRegist(engine::Ref* sender, engine::ControlEvent event);
    void onChangePassword(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_LayerAccountCenter();

private:
    void showPage(int page);
    void close();

    LoginCallback m_loginCallback;
    ExitCallback m_exitCallback;
    int m_nPage;
    // The account and the new credential of a password change until its answer.
    std::string m_strResetAccount;
    std::string m_strResetCredential;
    // Answers that arrive after the window closed are dropped.
    engine::CallbackToken m_httpOwner;

    engine::RefPtr<engine::Node> m_pNodeLoginAccount;
    engine::RefPtr<engine::EditBox> m_pEditLoginAccount;
    engine::RefPtr<engine::EditBox> m_pEditLoginPassword;
    engine::RefPtr<engine::Node> m_pNodeAccountRegiste;
    engine::RefPtr<engine::Node> m_pNodeChPwd;
    engine::RefPtr<engine::Node> m_pNodeGuestLogin;
    engine::RefPtr<engine::EditBox> m_pEditNewAccount;
    engine::RefPtr<engine::EditBox> m_pEditNewPassword1;
    engine::RefPtr<engine::EditBox> m_pEditNewPassword2;
    engine::RefPtr<engine::EditBox> m_pEditPhoneNumber;
    engine::RefPtr<engine::Node> m_pNodeResetPassword;
    engine::RefPtr<engine::EditBox> m_pEditResetAccount;
    engine::RefPtr<engine::EditBox> m_pEditResetPassword;
    engine::RefPtr<engine::EditBox> m_pEditResetPassword1;
    engine::RefPtr<engine::EditBox> m_pEditResetPassword2;
};

#endif
