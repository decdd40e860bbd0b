/*
 * Runs sign-in against the game's own account service. onReady4Login restores the saved login and
 * requests the server list; goLogin, called separately, verifies the account, or first obtains a
 * guest account whose answer feeds the same verification. Creating an account and binding a guest
 * share one answer handler, which takes the new login from two pending fields filled before
 * sending. m_loginData holds the current login throughout, and it is saved after a successful
 * creation, after a server login and on request.
 */
#include "account/ZRN_AndroidSdkMain.h"

#include "account/ZRN_AccountDigest.h"
#include "account/ZRN_AccountRequest.h"
#include "account/ZRN_JsonAnswer.h"
#include "account/ZRN_LoginDelegate.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "account/ZRN_UserDataFile.h"
#include "base/Log.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "network/HttpClient.h"

namespace
{
constexpr int kLoadingSeconds = 15;
constexpr int kOwnChannel = 1;
}

ZRN_AndroidSdkMain::ZRN_AndroidSdkMain() = default;

ZRN_AndroidSdkMain::~ZRN_AndroidSdkMain() = default;

bool ZRN_AndroidSdkMain::initializeSdk(void*)
{
    return true;
}

// Values outside 1 to 4 give the "unknown error" text. recv_account_create treats 0 as success
// before it gets here.
const char* ZRN_AndroidSdkMain::createResultText(int result)
{
    switch (result)
    {
    case 1:
        return "帐号已存在";
    case 2:
        return "格式错误";
    case 3:
        return "帐号名称有非法字符";
    case 4:
        return "验证失败";
    default:
        return "未知错误";
    }
}

void ZRN_AndroidSdkMain::setLoginData(const ZRN_LoginData* data)
{
    // The cast yields null for another data type and for a null pointer; either way the current
    // login stays as it was.
    if (const auto* login = dynamic_cast<const ZRN_AppStoreLoginData*>(data))
        m_loginData = *login;
}

void ZRN_AndroidSdkMain::onReady4Login()
{
    // Loading comes first because it decides which name is shown. When it fails m_loginData is
    // empty, so a later goLogin turns into a guest login.
    const bool saved = loadUserData();
    if (m_pDelegate != nullptr)
        m_pDelegate->setAccount(saved ? m_loginData.getAccount().c_str() : "游客登录");
    ZRN_ServerList::getInstance()->send_request_server_list(kOwnChannel);
}

void ZRN_AndroidSdkMain::goLogin()
{
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    send_http_account_verify();
}

void ZRN_AndroidSdkMain::onGuestLogin()
{
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    send_guest_login();
}

void ZRN_AndroidSdkMain::sendAccountRequest(engine::HttpRequest request,
                                            void (ZRN_AndroidSdkMain::*answer)(engine::HttpClient*, engine::HttpResponse*))
{
    request.setOwner(m_httpOwner);
    // The callback captures a raw this, so it must not run once this object is gone. The member
    // pointer selects the handler; recv_account_create is virtual, so an override in a subclass is
    // still the one called.
    request.setResponseCallback(
        [this, answer](engine::HttpClient* client, engine::HttpResponse* response) { (this->*answer)(client, response); });
    engine::HttpClient::getInstance()->send(request);
}

// baseinfo/?account&loginkey&curtime&version, answered by recv_login_msg_recv.
void ZRN_AndroidSdkMain::send_http_account_verify()
{
    const std::string& account = m_loginData.getAccount();
    if (account.empty())
    {
        onGuestLogin();
        return;
    }
    // One text serves both the key and the curtime field. Reading the clock twice could cross a
    // second boundary and leave a key that does not match the time sent.
    const std::string time = ZRN_AccountDigest::currentTime();
    const std::string key = ZRN_AccountDigest::loginKey(account, m_loginData.getCredential(), time);
    sendAccountRequest(ZRN_AccountRequest::accountCheck(accountServiceBase(), account, key, time, getVersion()),
                       &ZRN_AndroidSdkMain::recv_login_msg_recv);
}

void ZRN_AndroidSdkMain::recv_guest_msg_recv(engine::HttpClient*, engine::HttpResponse* response)
{
    ZRN_JsonAnswer answer;
    int result = 0;
    if (!answer.read(response) || !answer.getInt("result", result))
    {
        // The overlay goes with the failure it ends.
        ZRN_ResWindow::removeLoading();
        ZRN_ResWindow::showMessage("网络超时");
        return;
    }
    std::string account;
    std::string password;
    // An empty account must not pass even with result 1: send_http_account_verify would take it
    // for no account and request a guest again, in a loop.
    if (result != 1 || !answer.getText("account", account) || !answer.getText("password", password) ||
        account.empty())
    {
        engine::logf(engine::LogLevel::Info, "guest login refused, result %d", result);
        ZRN_ResWindow::removeLoading();
        ZRN_ResWindow::showMessage("被禁止使用游客帐号");
        return;
    }
    // A guest's credential is the password the service issued, as it came.
    m_loginData = ZRN_AppStoreLoginData(account, password, true);
    // bindGuestAccount signs with getAccName(), so the name has to follow the guest account.
    setAccName(account);
    // The loading overlay stays up here because verification continues the same sign-in.
    send_http_account_verify();
}

void ZRN_AndroidSdkMain::onHttpLoginResult(bool ok)
{
    if (!ok || !m_bPlatformLogin)
        return;
    setAccName(m_loginData.getAccount());
    send_version();
}

void ZRN_AndroidSdkMain::onLoginServerSuccess()
{
    ZRN_AndroidSdkProxy::onLoginServerSuccess();
    saveUserData();
}

void ZRN_AndroidSdkMain::saveLoginData()
{
    saveUserData();
}

// create/ (POST): account, password digest, phone, device id.
void ZRN_AndroidSdkMain::createAccount(const std::string& account, const std::string& password, const std::string& phone)
{
    // The answer handler reads only a result code from the reply, so the account and credential
    // wait here. A second creation or binding overwrites them, so only one should be under way at
    // a time.
    m_strPendingAccount = account;
    m_strPendingCredential = ZRN_AccountDigest::passwordCredential(password);
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    sendAccountRequest(ZRN_AccountRequest::createAccount(accountServiceBase(), account, m_strPendingCredential, phone,
                                                         getUnistring()),
                       &ZRN_AndroidSdkMain::recv_account_create);
}

// bind: the guest account proves itself with its own key; the new account gets the digest.
void ZRN_AndroidSdkMain::bindGuestAccount(const std::string& account, const std::string& password,
                                          const std::string& phone)
{
    const std::string time = ZRN_AccountDigest::currentTime();
    // The key is made from the guest's present credential. m_loginData changes only on success, so
    // a refused binding leaves the guest login intact.
    const std::string key = ZRN_AccountDigest::loginKey(getAccName(), m_loginData.getCredential(), time);
    m_strPendingAccount = account;
    m_strPendingCredential = ZRN_AccountDigest::passwordCredential(password);
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    sendAccountRequest(ZRN_AccountRequest::bindGuest(accountServiceBase(), getAccName(), key, time, account,
                                                     m_strPendingCredential, phone),
                       &ZRN_AndroidSdkMain::recv_account_create);
}

void ZRN_AndroidSdkMain::recv_account_create(engine::HttpClient*, engine::HttpResponse* response)
{
    ZRN_ResWindow::removeLoading();
    ZRN_JsonAnswer answer;
    int result = 0;
    if (!answer.read(response) || !answer.getInt("result", result))
    {
        ZRN_ResWindow::showMessage("错误", "服务器连接失败,请检查网络.", "确定", nullptr);
        return;
    }
    // Success is 0 here, whereas the guest login reports it as 1.
    if (result != 0)
    {
        engine::logf(engine::LogLevel::Info, "account creation refused, result %d", result);
        ZRN_ResWindow::showMessage(createResultText(result));
        return;
    }
    // The pending credential is already a digest and is taken unchanged. The false marks an
    // ordinary account, which is how a bound guest stops being one.
    m_loginData = ZRN_AppStoreLoginData(m_strPendingAccount, m_strPendingCredential, false);
    ZRN_ResWindow::showMessage("注册成功");
    saveUserData();
    if (m_pDelegate != nullptr)
    {
        m_pDelegate->setAccount(m_loginData.getAccount().c_str());
        m_pDelegate->onRegisterAccountSuccessed();
    }
}

bool ZRN_AndroidSdkMain::loadUserData()
{
    std::string text;
    if (ZRN_UserDataFile::read(text) && resolvUserData(text))
        return true;
    // Reached when reading or parsing fails. resolvUserData changes no member on failure, so the
    // zone fields keep their values and only the account is reset.
    m_loginData = ZRN_AppStoreLoginData();
    return false;
}

void ZRN_AndroidSdkMain::saveUserData()
{
    if (const ZRN_ServerZoneDetail* zone = ZRN_ServerList::getInstance()->getSelectedServerZone())
    {
        const auto selected = static_cast<uint32_t>(zone->getServerID());
        // The history shifts only when the zone changes. With last 3 and previous 5, selecting 8
        // gives last 8 and previous 3; saving again with 8 still selected must not shift, or
        // previous would become 8 too and zone 3 would be lost.
        if (selected != m_nLastZone)
        {
            m_nPreviousZone = m_nLastZone;
            m_nLastZone = selected;
        }
    }
    ZRN_SavedLogin login;
    login.account = m_loginData.getAccount();
    login.credential = m_loginData.getCredential();
    login.guest = m_loginData.isGuest();
    login.lastZone = m_nLastZone;
    login.previousZone = m_nPreviousZone;
    ZRN_UserDataFile::save(login);
}

bool ZRN_AndroidSdkMain::resolvUserData(const std::string& text)
{
    ZRN_SavedLogin login;
    if (!ZRN_UserDataFile::parse(text, login))
    {
        engine::log(engine::LogLevel::Warning, "saved login data is malformed; ignored");
        return false;
    }
    // Guests are tested first because an issued password is used whatever its form. For an
    // ordinary account, "abc123" is not 32 characters long, so it goes through withPassword.
    if (login.guest || ZRN_AccountDigest::isCredential(login.credential))
        m_loginData = ZRN_AppStoreLoginData(login.account, login.credential, login.guest);
    else
        m_loginData = ZRN_AppStoreLoginData::withPassword(login.account, login.credential);
    m_nLastZone = login.lastZone;
    m_nPreviousZone = login.previousZone;
    return true;
}
