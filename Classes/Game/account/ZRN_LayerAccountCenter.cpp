/*
 * Lets the player sign in, register or change a password, with m_nPage choosing which of three
 * page nodes is visible. The click handlers read the edit boxes, check the text and pass it on.
 * Signing in sends no request from here: the account and a credential go to the login callback.
 * Registration and guest login go to the SDK object, while a password change sends its own HTTP
 * request, whose answer feeds the new credential to the same login callback. Both callbacks are
 * optional and are tested before use.
 */
#include "account/ZRN_LayerAccountCenter.h"

#include "account/ZRN_AccountDigest.h"
#include "account/ZRN_AccountInput.h"
#include "account/ZRN_AccountRequest.h"
#include "account/ZRN_JsonAnswer.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "base/Log.h"
#include "framework/windows/ZRN_Fonts.h"
#include "social/ZRN_DirtyWordsManager.h"

#include "network/HttpClient.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemLabel.h"

using namespace engine;

namespace
{
// Passed to showLoading when a password change is sent; an answer that comes sooner removes the
// loading display at once.
constexpr int kLoadingSeconds = 15;
constexpr float kItemFontSize = 28.f;
const Color3B kItemColor(48, 27, 10);

// A text item in the system font, centred in the node.
void addTextItem(Node* node, const char* text, const MenuHandler& handler)
{
    // A layout without this place simply gets no text item.
    if (!node)
        return;
    Label* label = Label::createWithSystemFont(text, MESSAGEFONT, kItemFontSize);
    // setTextColor is given a Color4B, so the three-part colour is widened with a full alpha of
    // 255.
    label->setTextColor(Color4B(kItemColor.r, kItemColor.g, kItemColor.b, 255));
    MenuItemLabel* item = MenuItemLabel::create(label, handler);
    // Half the content size on each axis: a node of 200 by 60 puts the item at (100, 30).
    const Size area = node->getContentSize();
    item->setPosition(Vec2(area.width / 2, area.height / 2));
    node->addChild(Menu::createWithItems({item}));
}
} // namespace

// The path and the blocker mode are set here because create() hands the new object straight to
// initialised().
ZRN_LayerAccountCenter::ZRN_LayerAccountCenter()
    : m_nPage(kPageLogin)
{
    m_szResPath = "res/login_layer_account.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_LayerAccountCenter* ZRN_LayerAccountCenter::create()
{
    return initialised(new ZRN_LayerAccountCenter());
}

// The names must match the layout's exactly, since each member is looked up by its own name. A
// node that the layout lacks leaves its member null, which is why resetPage and addTextItem test
// before use.
bool ZRN_LayerAccountCenter::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLoginAccount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditLoginAccount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditLoginPassword);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAccountRegiste);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeChPwd);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeGuestLogin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditNewAccount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditNewPassword1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditNewPassword2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditPhoneNumber);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeResetPassword);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditResetAccount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditResetPassword);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditResetPassword1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditResetPassword2);
    return false;
}

// Menu items and control buttons are resolved apart because their handlers differ: a menu handler
// takes only the sender, a control handler also takes the event. A handler moved from one kind to
// the other needs a new signature and a new place here.
MenuHandler ZRN_LayerAccountCenter::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerAccountCenter, onCloseClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_LayerAccountCenter, onExistAccountLogin);
    return nullptr;
}

ControlHandler ZRN_LayerAccountCenter::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerAccountCenter, onLoginAccountClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerAccountCenter, onGuestAccountLoginClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerAccountCenter, onCreateAccountClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerAccountCenter, onResetPasswordClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerAccountCenter, onReturnBackClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerAccountCenter, onNewAccountRegist);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_LayerAccountCenter, onChangePassword);
    return nullptr;
}

// Needs the members from doAssignCCBMember. The boxes are set up by kind, so a new box in the
// layout must join one of these groups, and showPage comes last to leave just the login page
// visible.
void ZRN_LayerAccountCenter::onFinishedInitialize()
{
    initLabelMenu();
    for (EditBox* box : {m_pEditLoginAccount.get(), m_pEditNewAccount.get(), m_pEditResetAccount.get()})
        ZRN_AccountInput::setupAccountBox(box);
    for (EditBox* box : {m_pEditLoginPassword.get(), m_pEditNewPassword1.get(), m_pEditNewPassword2.get(),
                         m_pEditResetPassword.get(), m_pEditResetPassword1.get(), m_pEditResetPassword2.get()})
        ZRN_AccountInput::setupPasswordBox(box);
    ZRN_AccountInput::setupPhoneBox(m_pEditPhoneNumber.get());
    showPage(kPageLogin);
}

void ZRN_LayerAccountCenter::initLabelMenu()
{
    // Does the same as the onChangePassword button; the guest item below likewise matches
    // onGuestAccountLoginClicked.
    addTextItem(m_pNodeChPwd.get(), "修改密码", [this](Ref*) { showPage(kPageResetPassword); });
    addTextItem(m_pNodeGuestLogin.get(), "游客登录", [](Ref*) { ZRN_SdkManager::getSdkInstance()->onGuestLogin(); });
}

void ZRN_LayerAccountCenter::showPage(int page)
{
    m_nPage = page;
    resetPage();
}

// Applies m_nPage without changing it. Each node compares the page with its own constant, so page
// 2 shows the register node and hides the other two; a number outside 1 to 3 would hide them all.
void ZRN_LayerAccountCenter::resetPage()
{
    if (m_pNodeLoginAccount)
        m_pNodeLoginAccount->setVisible(m_nPage == kPageLogin);
    if (m_pNodeAccountRegiste)
        m_pNodeAccountRegiste->setVisible(m_nPage == kPageRegister);
    if (m_pNodeResetPassword)
        m_pNodeResetPassword->setVisible(m_nPage == kPageResetPassword);
}

void ZRN_LayerAccountCenter::close()
{
    popWindow();
}

void ZRN_LayerAccountCenter::onExistAccountLogin(Ref*)
{
    showPage(kPageLogin);
}

void ZRN_LayerAccountCenter::onNewAccountRegist(Ref*, ControlEvent)
{
    showPage(kPageRegister);
}

void ZRN_LayerAccountCenter::onChangePassword(Ref*, ControlEvent)
{
    showPage(kPageResetPassword);
}

// Leaves this window open; what follows is up to the SDK object.
void ZRN_LayerAccountCenter::onGuestAccountLoginClicked(Ref*, ControlEvent)
{
    ZRN_SdkManager::getSdkInstance()->onGuestLogin();
}

// Checks only for empty fields and, in the account, for dirty words; the length and character
// rules of a new account are not applied here. The callback gets the credential made from the
// password, with the guest flag false.
void ZRN_LayerAccountCenter::onLoginAccountClicked(Ref*, ControlEvent)
{
    const std::string account = ZRN_AccountInput::textOf(m_pEditLoginAccount.get());
    const std::string password = ZRN_AccountInput::textOf(m_pEditLoginPassword.get());
    if (account.empty() || password.empty())
    {
        showMessage("账号和密码不能为空");
        return;
    }
    if (ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->checkDirtyWords(account))
    {
        showMessage("不能包括敏感字符");
        return;
    }
    if (m_loginCallback)
        m_loginCallback(account, ZRN_AccountDigest::passwordCredential(password), false);
    // Comes last, after the callback has run, so that no member is used once the window has been
    // popped.
    close();
}

bool ZRN_LayerAccountCenter::checkAccount(const std::string& account, const std::string& password1,
                                          const std::string& password2, const std::string& phone)
{
    return ZRN_AccountInput::checkAccount(account, password1, password2, phone);
}

// Unlike the login, this does not close the window: ZRN_LayerLogin::onRegisterAccountSuccessed
// pops it by its tag. After a failed check the typed text stays in the boxes.
void ZRN_LayerAccountCenter::onCreateAccountClicked(Ref*, ControlEvent)
{
    const std::string account = ZRN_AccountInput::textOf(m_pEditNewAccount.get());
    const std::string password = ZRN_AccountInput::textOf(m_pEditNewPassword1.get());
    const std::string phone = ZRN_AccountInput::textOf(m_pEditPhoneNumber.get());
    if (checkAccount(account, password, ZRN_AccountInput::textOf(m_pEditNewPassword2.get()), phone))
        ZRN_SdkManager::getSdkInstance()->createAccount(account, password, phone);
}

// The checks run from the account to the passwords and stop at the first failure, so one click
// shows at most one of these messages. The request goes out only when all have passed.
void ZRN_LayerAccountCenter::onResetPasswordClicked(Ref*, ControlEvent)
{
    const std::string account = ZRN_AccountInput::textOf(m_pEditResetAccount.get());
    const std::string oldPassword = ZRN_AccountInput::textOf(m_pEditResetPassword.get());
    const std::string password1 = ZRN_AccountInput::textOf(m_pEditResetPassword1.get());
    const std::string password2 = ZRN_AccountInput::textOf(m_pEditResetPassword2.get());
    if (account.empty())
    {
        showMessage("账号不能为空");
        return;
    }
    if (oldPassword.empty() || password1.empty() || password2.empty())
    {
        showMessage("密码不能为空");
        return;
    }
    if (password1 != password2)
    {
        showMessage("新输入的两次密码不一致");
        return;
    }
    // The new password obeys the rule of a new account.
    if (!ZRN_AccountInput::checkPasswordCharacters(password1))
        return;
    request_reset_password(account, oldPassword, password1);
}

void ZRN_LayerAccountCenter::request_reset_password(const std::string& account, const std::string& oldPassword,
                                                    const std::string& newPassword)
{
    // Taken once, because the login key and the request must carry the same time; a second call
    // could give another value.
    const std::string time = ZRN_AccountDigest::currentTime();
    const std::string key = ZRN_AccountDigest::loginKey(account, ZRN_AccountDigest::passwordCredential(oldPassword), time);
    // The answer is read only for its result number, so the account and the new credential wait
    // here until recv_reset_password needs them.
    m_strResetAccount = account;
    m_strResetCredential = ZRN_AccountDigest::passwordCredential(newPassword);
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    engine::HttpRequest request =
        ZRN_AccountRequest::changePassword(sdk->accountServiceBase(), account, key, m_strResetCredential, time);
    // The callback captures this window by pointer. The owner token ties the request to the
    // window's life, so a late answer does not reach a destroyed object.
    request.setOwner(m_httpOwner);
    request.setResponseCallback(
        [this](HttpClient* client, HttpResponse* response) { recv_reset_password(client, response); });
    showLoading(kLoadingSeconds, nullptr);
    HttpClient::getInstance()->send(request);
}

// Handles a missing or unreadable answer, or one without a result number, as a timeout. Only
// result 0 closes the window; after the others the player can correct the fields and try again.
void ZRN_LayerAccountCenter::recv_reset_password(HttpClient*, HttpResponse* response)
{
    // Done before any return, so the loading display goes away whatever the answer holds.
    removeLoading();
    ZRN_JsonAnswer answer;
    int result = -1;
    if (!answer.read(response) || !answer.getInt("result", result))
    {
        showMessage("请求超时");
        return;
    }
    switch (result)
    {
    case 0:
        showMessage("密码修改成功");
        // The order matters: with ZRN_LayerLogin as opener the callback puts the new credential
        // into the SDK's login data, and only then does saveLoginData store it. Saving first would
        // store the data from before the change.
        if (m_loginCallback)
            m_loginCallback(m_strResetAccount, m_strResetCredential, false);
        ZRN_SdkManager::getSdkInstance()->saveLoginData();
        close();
        break;
    case 1:
        showMessage("无此号账号");
        break;
    case 2:
        showMessage("验证失败");
        break;
    case 3:
        showMessage("参数不足");
        break;
    // Other numbers are only logged; the player sees the loading display vanish without a message.
    default:
        engine::logf(engine::LogLevel::Info, "password change refused, result %d", result);
        break;
    }
}

// The back button leaves the whole window, whichever page is shown. It passes a null sender, which
// onCloseClicked does not use.
void ZRN_LayerAccountCenter::onReturnBackClicked(Ref*, ControlEvent)
{
    onCloseClicked(nullptr);
}

void ZRN_LayerAccountCenter::onCloseClicked(Ref*)
{
    if (m_exitCallback)
    {
        // Runs a copy, so the function stays alive even if it replaces m_exitCallback while
        // running.
        const ExitCallback exit = m_exitCallback;
        exit();
    }
    close();
}
