#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKMAIN_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKMAIN_H

#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_AppStoreLoginData.h"
#include "network/HttpRequest.h"

#include <string>

// The game's own account service (channel 1): guest and account logins, account creation and
// guest binding over HTTP, and the last sign-in kept on the device in "userData.bin". Requests
// that prove the player carry a login key made from the account's credential (the digest of
// its password, or a guest's issued password); no password, credential, key or request
// address is logged. Main thread only.
class ZRN_AndroidSdkMain : public ZRN_AndroidSdkProxy
{
public:
    ZRN_AndroidSdkMain();
    ~ZRN_AndroidSdkMain() override;

    bool initializeSdk(void* arg) override;
    int getSdkSrcType() override { return 1; }
    bool isAppStore() override { return true; }
    bool getIsGuest() override { return m_loginData.isGuest(); }
    std::string getPassword() override { return m_loginData.getCredential(); }
    // Takes a ZRN_AppStoreLoginData; any other data is ignored.
    void setLoginData(const ZRN_LoginData* data) override;
    void onReady4Login() override;
    void goLogin() override;
    void onGuestLogin() override;
    // guest: {"result": 1 accepted, "account", "password"}
    void recv_guest_msg_recv(engine::HttpClient* client, engine::HttpResponse* response) override;
    void onHttpLoginResult(bool ok) override;
    void onLoginServerSuccess() override;
    void saveLoginData() override;
    void createAccount(const std::string& account, const std::string& password, const std::string& phone) override;
    void bindGuestAccount(const std::string& account, const std::string& password, const std::string& phone) override;

    // The account check; a guest login instead while no account is known.
    virtual void send_http_account_verify();
    // create/ and bind: {"result": 0 success, 1 taken, 2 format, 3 bad name, 4 verification}
    virtual void recv_account_create(engine::HttpClient* client, engine::HttpResponse* response);

    // True when "userData.bin" held a saved sign-in; otherwise the account is cleared.
    bool loadUserData();
    void saveUserData();
    // False for text that is not a saved sign-in. A non-guest credential that is not a
    // digest is a password of an earlier version and becomes its credential.
    bool resolvUserData(const std::string& text);

    const ZRN_AppStoreLoginData& getLoginData() const { return m_loginData; }
    // The floating message of a refused creation or binding.
    static const char* createResultText(int result);

private:
    void sendAccountRequest(engine::HttpRequest request,
                            void (ZRN_AndroidSdkMain::*answer)(engine::HttpClient*, engine::HttpResponse*));

    std::string m_strPendingAccount;
    std::string m_strPendingCredential;
    ZRN_AppStoreLoginData m_loginData;
};

#endif
