#ifndef ZRN_ACCOUNT_ZRN_ROLELAYERBINDGUEST_H
#define ZRN_ACCOUNT_ZRN_ROLELAYERBINDGUEST_H

#include "account/ZRN_DelegateRegistration.h"
#include "account/ZRN_LoginDelegate.h"
#include "framework/windows/ZRN_ResWindow.h"

#include <string>

namespace engine
{
class EditBox;
class Menu;
}

// Turns the signed-in guest account into an account with a name and a password; opened from
// the settings window, whose binding entry goes once the binding succeeded. The SDK object's
// login delegate while it lives; of the delegate's operations only the registration's
// success does something.
//
// Layout "res/role_layer_bind_guest.ccbi":
//   m_pNodeAccountRegiste   node
//   m_pEditNewAccount, m_pEditNewPassword1, m_pEditNewPassword2, m_pEditPhoneNumber   edit boxes
//   m_pMenuLogin            menu
//   handlers onCloseClicked (menu item), onCreateAccountClicked (control button)
class ZRN_RoleLayerBindGuest : public ZRN_ResWindow, public ZRN_LoginDelegate
{
public:
    static ZRN_RoleLayerBindGuest* create();

    void showServerNode(bool) override {}
    void showAccountNode(bool) override {}
    void setAccount(const char*) override {}
    void setServerDetail(const ZRN_ServerZoneDetail*) override {}
    // The window that opened this one is marked dirty; then this one closes.
    void onRegisterAccountSuccessed() override;
    void showLogin() override {}

    bool checkAccount(const std::string& account, const std::string& password1, const std::string& password2,
                      const std::string& phone);

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onCloseClicked(engine::Ref* sender);
    void onCreateAccountClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_RoleLayerBindGuest();

private:
    ZRN_DelegateRegistration m_registration;
    engine::RefPtr<engine::Node> m_pNodeAccountRegiste;
    engine::RefPtr<engine::EditBox> m_pEditNewAccount;
    engine::RefPtr<engine::EditBox> m_pEditNewPassword1;
    engine::RefPtr<engine::EditBox> m_pEditNewPassword2;
    engine::RefPtr<engine::EditBox> m_pEditPhoneNumber;
    engine::RefPtr<engine::Menu> m_pMenuLogin;
};

#endif
