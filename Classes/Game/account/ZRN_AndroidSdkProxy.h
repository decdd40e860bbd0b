#ifndef ZRN_ACCOUNT_ZRN_ANDROIDSDKPROXY_H
#define ZRN_ACCOUNT_ZRN_ANDROIDSDKPROXY_H

#include "account/ZRN_UnitySdk.h"

#include <optional>
#include <string>
#include <vector>

// The Java bridge shared by every Android channel: each call goes to a static method of a
// class of the shell under m_szPackageName. A method the shell lacks (or no Java VM at all)
// skips the call, and a getter gives its default. Calls into Java are made on the main
// thread only.
class ZRN_AndroidSdkProxy : public ZRN_UnitySdk
{
public:
    // Prefix of every Java class name.
    static const char* const m_szPackageName;

    ZRN_AndroidSdkProxy();
    ~ZRN_AndroidSdkProxy() override;

    void onReady4Login() override;
    void setLoginData(const ZRN_LoginData* data) override;
    void goLogin() override;
    void onLoginStart(const std::string& answer) override;
    // Asks the platform to log out; it answers with the LoginOut callback.
    void onLoginOut() override;
    void switchAccount(const std::string& text) override;
    bool initialize(void* arg) override;
    bool initializeSdk(void* arg) override;

    void pay(int payId) override;
    void payMonthCard25() override;
    void payMonthCard50() override;

    int getSdkSrcType() override;
    void syncGameInfo(int type) override;
    std::string getUnistring() override;
    std::string getVersion() override;
    std::string getProjectID() override;
    std::string getProjectName() override;
    void goUpdateUrl(const char* url) override;
    bool checkNetwork() override { return true; }
    void onEnterGame() override;

    static void installPackage(const std::string& path);
    static void rebootApp();

    // The game information handed to the shell, as indented JSON text.
    static std::string gameInfoJson(int type);

protected:
    // "<prefix>Util" and "<prefix>JNIPayModule".
    static std::string shellClass(const char* name);
    static bool callUtil(const char* method);
    static bool callUtil(const char* method, const std::string& argument);
    // A text getter of Util whose first non-empty answer is kept in `cache` for the process;
    // `fallback` when the method is missing.
    static std::string cachedUtilText(std::string& cache, const char* method, const char* fallback);

    // The app-store channels: splits the store's answer at commas; false, with the loading
    // overlay removed and the player told, when it has fewer than `parts` parts.
    static bool splitStoreAnswer(const std::string& answer, size_t parts, std::vector<std::string>& out);
    // The check of a store whose answer is "uid,token": path?uid&sessionid&devid&version.
    void sendUidSessionCheck(const std::string& answer, const char* path);
    // What every app-store channel does on entering the game and for its account centre.
    void channelEnterGame();
    static void channelAccountCenter();
    // Sends the channel's check to the account service; recv_login_msg_recv answers it.
    void sendChannelCheck(const char* path, const std::string& query);
    // A channel check answered: the account id becomes the account name and the login screen
    // shows or hides the zone choice. A refused check leaves no sign-in behind.
    void onChannelCheckResult(bool ok);

private:
    // Hands an order to the shell's payment module, or shows `failure`.
    void payOrder(bool built, const std::string& order, const char* failure);
};

// The shell's MAC address text; nothing uses it (messages send a placeholder).
std::string getMacAddressAndroid();

#endif
