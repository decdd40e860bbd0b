#ifndef ZRN_TESTS_ACCOUNT_LOGIN_TESTDOUBLES_H
#define ZRN_TESTS_ACCOUNT_LOGIN_TESTDOUBLES_H

#include "RecordingSink.h"
#include "account/ZRN_AndroidSdkMain.h"
#include "account/ZRN_LoginDelegate.h"

#include <optional>
#include <string>
#include <vector>

// The Java channels' SDK object, answering as the own accounts do when asked, with the
// channel's hooks recorded, and orders it can be given.
class RecordingSdk : public ZRN_AndroidSdkProxy
{
public:
    bool isAppStore() override { return appStore; }
    void onLoginStart(const std::string& answer) override { loginStarts.push_back(answer); }
    void onHttpLoginResult(bool ok) override { httpResults.push_back(ok); }
    void onPayCancel(const std::string& text) override { payCancels.push_back(text); }
    void onPayFail(const std::string& text) override { payFails.push_back(text); }
    bool payString(int payId, std::string& out) override;
    bool payMonthCard25String(std::string& out) override;
    // The 50-yuan card never has an order here.
    bool payMonthCard50String(std::string&) override { return false; }
    void setPlatformLogin(bool value) { m_bPlatformLogin = value; }
    std::string accountServiceBase() const override { return serviceBase; }

    bool appStore = true;
    std::string serviceBase = "http://127.0.0.1:9/";
    // The order payString gives for tier 30; none for any other tier.
    std::optional<std::string> tier30Order;
    std::optional<std::string> monthCard25Order;
    std::vector<std::string> loginStarts;
    std::vector<bool> httpResults;
    std::vector<std::string> payCancels;
    std::vector<std::string> payFails;
};

// A login screen that records what the login module asks of it.
class RecordingDelegate : public ZRN_LoginDelegate
{
public:
    void showServerNode(bool show) override { calls.push_back(std::string("showServerNode ") + (show ? "1" : "0")); }
    void showAccountNode(bool show) override { calls.push_back(std::string("showAccountNode ") + (show ? "1" : "0")); }
    void setAccount(const char* account) override { calls.push_back(std::string("setAccount ") + account); }
    void setServerDetail(const ZRN_ServerZoneDetail* zone) override;
    void onRegisterAccountSuccessed() override { calls.push_back("onRegisterAccountSuccessed"); }
    void showLogin() override { calls.push_back("showLogin"); }

    std::vector<std::string> calls;
};

#endif
