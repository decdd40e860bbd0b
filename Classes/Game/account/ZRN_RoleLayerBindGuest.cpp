/*
 * Collects an account name, a password typed twice and a phone number, and asks the SDK object to
 * bind them to the guest account. The boxes are configured when the layout is ready, and the
 * create button reads and checks them before it starts the binding. The outcome arrives later
 * through the login delegate interface: success marks the window around this one dirty and closes
 * this one.
 */
#include "account/ZRN_RoleLayerBindGuest.h"

#include "account/ZRN_AccountInput.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"

#include "ui/EditBox.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

using namespace engine;

ZRN_RoleLayerBindGuest::ZRN_RoleLayerBindGuest()
    : m_registration(this)
{
    m_szResPath = "res/role_layer_bind_guest.ccbi";
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_RoleLayerBindGuest* ZRN_RoleLayerBindGuest::create()
{
    return initialised(new ZRN_RoleLayerBindGuest());
}

bool ZRN_RoleLayerBindGuest::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    // The layout finds these members by name; a rename has to be made in both places.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAccountRegiste);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditNewAccount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditNewPassword1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditNewPassword2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditPhoneNumber);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuLogin);
    return false;
}

MenuHandler ZRN_RoleLayerBindGuest::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_RoleLayerBindGuest, onCloseClicked);
    return nullptr;
}

ControlHandler ZRN_RoleLayerBindGuest::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_RoleLayerBindGuest, onCreateAccountClicked);
    return nullptr;
}

void ZRN_RoleLayerBindGuest::onFinishedInitialize()
{
    ZRN_AccountInput::setupAccountBox(m_pEditNewAccount.get());
    ZRN_AccountInput::setupPasswordBox(m_pEditNewPassword1.get());
    ZRN_AccountInput::setupPasswordBox(m_pEditNewPassword2.get());
    ZRN_AccountInput::setupPhoneBox(m_pEditPhoneNumber.get());
    onResetWnd();
}

bool ZRN_RoleLayerBindGuest::checkAccount(const std::string& account, const std::string& password1,
                                          const std::string& password2, const std::string& phone)
{
    return ZRN_AccountInput::checkAccount(account, password1, password2, phone);
}

void ZRN_RoleLayerBindGuest::onCreateAccountClicked(Ref*, ControlEvent)
{
    const std::string account = ZRN_AccountInput::textOf(m_pEditNewAccount.get());
    const std::string password = ZRN_AccountInput::textOf(m_pEditNewPassword1.get());
    const std::string phone = ZRN_AccountInput::textOf(m_pEditPhoneNumber.get());
    // The second password serves only this comparison and isn't passed on. If the check fails, no
    // binding starts and the window stays open with its input.
    if (checkAccount(account, password, ZRN_AccountInput::textOf(m_pEditNewPassword2.get()), phone))
        ZRN_SdkManager::getSdkInstance()->bindGuestAccount(account, password, phone);
}

void ZRN_RoleLayerBindGuest::onRegisterAccountSuccessed()
{
    // The settings window drops its binding entry on its next refresh.
    for (Node* parent = getParent(); parent; parent = parent->getParent())
    {
        // The walk starts at the parent, so this window never matches itself. Plain nodes in
        // between fail the cast and are passed over; only the nearest enclosing window is marked.
        if (auto* window = dynamic_cast<ZRN_ResWindow*>(parent))
        {
            window->dirtyWindow();
            break;
        }
    }
    // Comes last because the walk above needs the parent chain, which closing the window may cut.
    popWindow();
}

void ZRN_RoleLayerBindGuest::onCloseClicked(Ref*)
{
    // Nothing was bound, so the window behind isn't marked dirty.
    popWindow();
}
