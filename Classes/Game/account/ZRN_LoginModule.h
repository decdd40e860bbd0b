#ifndef ZRN_ACCOUNT_ZRN_LOGINMODULE_H
#define ZRN_ACCOUNT_ZRN_LOGINMODULE_H

#include "base/Ref.h"
#include "framework/net/ZRN_LoginSession.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "network/CallbackToken.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace engine
{
class HttpClient;
class HttpResponse;
}
class ZRN_LoginData;
class ZRN_LoginDelegate;

// The sign-in state of the channel SDK object and its common steps: what the account service
// returned, the flags the message client, the heartbeat and the data centre read, the two
// game-server exchanges of a login (version check 12301/12302, account login 10001/10002),
// logout and account switch. The channel classes supply how the player signs in and how the
// platform's answer is verified. Main thread only.
class ZRN_LoginModule : public engine::Ref, public ZRN_MsgDeliver, public ZRN_LoginSession
{
public:
    static constexpr uint16_t kVersionRequest = 12301;
    static constexpr uint16_t kVersionReply = 12302;
    static constexpr uint16_t kAccountLoginRequest = 10001;
    static constexpr uint16_t kAccountLoginReply = 10002;

    ZRN_LoginModule();
    ~ZRN_LoginModule() override;

    // The login screen is ready.
    virtual void onReady4Login() = 0;
    virtual void setLoginData(const ZRN_LoginData* data) = 0;
    // The player pressed the login button.
    virtual void goLogin() = 0;
    // 10002 accepted the account.
    virtual void onLoginServerSuccess();
    // Offers the last zone played, or the best zone, on the login screen.
    virtual void onReceivedServerList();
    virtual void onGuestLogin() {}
    virtual void recv_guest_msg_recv(engine::HttpClient* client, engine::HttpResponse* response);
    // The account service's answer to every login request.
    virtual void recv_login_msg_recv(engine::HttpClient* client, engine::HttpResponse* response);
    virtual void send_guest_login();
    virtual void send_account_login();
    virtual void recv_account_login(ZRN_MsgBuffer* body);
    void send_version() override;
    // The platform's login answer, verified by the channel.
    virtual void onLoginStart(const std::string& answer);
    void onLoginOut() override;
    // Back to the start scene with the player's data, the zone list and the connection gone.
    virtual void goLoginOut();
    virtual bool getIsGuest() { return false; }
    virtual std::string getPassword() { return ""; }
    virtual void bindGuestAccount(const std::string& account, const std::string& password, const std::string& phone);
    virtual void createAccount(const std::string& account, const std::string& password, const std::string& phone);
    virtual void saveLoginData() {}
    // The platform switched the account: back to the start scene keeping the zone list.
    virtual void switchAccount(const std::string& text);
    // The platform's start-up result.
    virtual void onSdkInit(bool ok);
    virtual void onHttpLoginResult(bool ok);
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The must-update box's button: the start scene runs the update check again.
    virtual void goUpdate(engine::Ref* sender);

    virtual bool getSwitchAccount() const { return m_bSwitchAccount; }
    virtual void setSwitchAccount(bool value) { m_bSwitchAccount = value; }
    virtual uint32_t getAccid() const { return m_nAccid; }
    virtual void setAccid(uint32_t accid) { m_nAccid = accid; }
    virtual uint32_t getTimeStamp() const { return m_nTimeStamp; }
    virtual void setTimeStamp(uint32_t time) { m_nTimeStamp = time; }
    virtual const std::string& getServerKey() const { return m_strServerKey; }
    virtual void setServerKey(const std::string& key) { m_strServerKey = key; }
    virtual const std::string& getAccName() const { return m_strAccName; }
    virtual void setAccName(const std::string& name) { m_strAccName = name; }
    virtual bool getHasCreatedRole() const { return m_bHasCreatedRole; }
    bool getIsConnecting() const override { return m_bIsConnecting; }
    void setIsConnecting(bool connecting) override { m_bIsConnecting = connecting; }
    bool getIsLogined() const override { return m_bIsLogined; }
    virtual void setIsLogined(bool logined) { m_bIsLogined = logined; }
    virtual bool getDataLoaded() const { return m_bDataLoaded; }
    virtual void setDataLoaded(bool loaded) { m_bDataLoaded = loaded; }

    // Not owned; windows set it when they are created and clear it when they go.
    void setDelegate(ZRN_LoginDelegate* delegate) { m_pDelegate = delegate; }
    ZRN_LoginDelegate* getDelegate() const { return m_pDelegate; }
    bool getPlatformLogin() const { return m_bPlatformLogin; }
    bool getMustUpdate() const { return m_bMustUpdate; }
    bool getLoginPending() const { return m_bLoginPending; }
    uint16_t getZoneId() const { return m_nZoneId; }
    uint32_t getLastZone() const { return m_nLastZone; }
    uint32_t getPreviousZone() const { return m_nPreviousZone; }

    // The platform's last start-up result. Atomic: the shell may report it before the engine
    // runs, from its own thread.
    static bool isSdkInited() { return m_bSdkInited; }
    static void setSdkInited(bool inited) { m_bSdkInited = inited; }

    // The floating message of a refused login answer.
    static const char* loginAnswerText(int result);
    // The floating message of a refused account login.
    static const char* accountLoginText(int result);

    // Base address of the account service, ending with '/'.
    virtual std::string accountServiceBase() const;

protected:
    // Tears down the player's data and the connection and returns to the start scene; the
    // zone list stays only when asked to.
    void leaveSession(bool keepServerList);
    // Pops to the root scene and replaces it with a new login background scene, which then
    // shows the message when one is given.
    static void returnToLoginBackground(const char* message = nullptr);
    // The selected zone's server id; without one nothing may be sent, and the player is told.
    bool selectedZoneForLogin(uint16_t& zoneId);

    bool m_bSwitchAccount;
    uint32_t m_nAccid;
    uint32_t m_nTimeStamp;
    std::string m_strServerKey;
    std::string m_strAccName;
    bool m_bHasCreatedRole;
    ZRN_LoginDelegate* m_pDelegate;
    bool m_bPlatformLogin;
    bool m_bMustUpdate;
    uint16_t m_nZoneId;
    uint32_t m_nLastZone;
    uint32_t m_nPreviousZone;
    bool m_bIsConnecting;
    bool m_bIsLogined;
    bool m_bDataLoaded;
    bool m_bLoginPending;
    static std::atomic<bool> m_bSdkInited;

    // Drops the account service's answers that arrive after this module is gone.
    engine::CallbackToken m_httpOwner;

private:
    void recv_version(ZRN_MsgBuffer* body);
};

#endif
