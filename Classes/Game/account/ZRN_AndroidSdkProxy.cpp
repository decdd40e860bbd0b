/*
 * Connects the game to its Android shell through static JNI calls and holds the login steps that
 * store channels share. Login passes through onReady4Login and goLogin, which opens the shell's
 * login unless the platform has already signed the player in. A channel then splits the store's
 * answer, sends it to the account service for checking, and passes the outcome to
 * onChannelCheckResult. Payment orders and game information go to the shell as text. Device,
 * version and project texts are cached in file-level variables, so all instances share them.
 */
#include "account/ZRN_AndroidSdkProxy.h"

#include "account/ZRN_AccountRequest.h"
#include "account/ZRN_HttpQuery.h"
#include "account/ZRN_LoginDelegate.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "base/Log.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "network/HttpClient.h"
#include "jni/JniHelper.h"
#include "player/ZRN_RoleData.h"

#include <json/value.h>
#include <json/writer.h>

// JNI class names use slashes, and the trailing one lets shellClass append a name such as "Util"
// directly.
const char* const ZRN_AndroidSdkProxy::m_szPackageName = "tovanu/projectvq/trunk/";

namespace
{
// What the shell answered, kept for the process.
std::optional<int> s_nSrcType;
// For these texts, empty means not yet known. The source type needs an optional instead, because 0
// is a value it can really hold.
std::string s_strDeviceId;
std::string s_strVersion;
std::string s_strProjectId;
std::string s_strProductName;
}

ZRN_AndroidSdkProxy::ZRN_AndroidSdkProxy() = default;

ZRN_AndroidSdkProxy::~ZRN_AndroidSdkProxy() = default;

std::string ZRN_AndroidSdkProxy::shellClass(const char* name)
{
    return std::string(m_szPackageName) + name;
}

bool ZRN_AndroidSdkProxy::callUtil(const char* method)
{
    return engine::JniHelper::callStaticVoidMethod(shellClass("Util"), method);
}

bool ZRN_AndroidSdkProxy::callUtil(const char* method, const std::string& argument)
{
    return engine::JniHelper::callStaticVoidMethod(shellClass("Util"), method, argument);
}

std::string ZRN_AndroidSdkProxy::cachedUtilText(std::string& cache, const char* method, const char* fallback)
{
    if (!cache.empty())
        return cache;
    const std::optional<std::string> answer = engine::JniHelper::callStaticStringMethod(shellClass("Util"), method);
    // The fallback is returned without being cached, so a failed call is also retried. An empty
    // answer is different: it comes back empty, not as the fallback.
    if (!answer)
        return fallback;
    // An empty answer is not kept: the shell is asked again next time.
    cache = *answer;
    return cache;
}

void ZRN_AndroidSdkProxy::onReady4Login()
{
    if (m_bSwitchAccount)
    {
        if (m_pDelegate != nullptr)
        {
            m_pDelegate->showServerNode(true);
            m_pDelegate->showAccountNode(false);
        }
        // The switch is used up here, so the next call takes the ordinary route through goLogin.
        m_bSwitchAccount = false;
        // The platform signed the new account in already.
        m_bPlatformLogin = true;
        return;
    }
    if (m_pDelegate != nullptr)
    {
        m_pDelegate->showServerNode(false);
        m_pDelegate->showAccountNode(false);
    }
    goLogin();
}

void ZRN_AndroidSdkProxy::setLoginData(const ZRN_LoginData*)
{
}

void ZRN_AndroidSdkProxy::goLogin()
{
    if (!m_bSdkInited)
    {
        // Starts when the platform reports its start-up (onSdkInit).
        m_bLoginPending = true;
        return;
    }
    // When the platform login is already done, as after an account switch, only the version step
    // remains and the shell's login is not opened again.
    if (m_bPlatformLogin)
        send_version();
    else
        callUtil("goLogin");
    // Ends a wait left by an earlier call that came before the SDK was ready.
    m_bLoginPending = false;
}

void ZRN_AndroidSdkProxy::onLoginStart(const std::string&)
{
}

bool ZRN_AndroidSdkProxy::splitStoreAnswer(const std::string& answer, size_t parts, std::vector<std::string>& out)
{
    // Without this, pieces already in out could count towards the required number.
    out.clear();
    NSGameHelper::splitEx(answer, ",", out);
    // Extra pieces are accepted: when 2 are required, 3 pass and 1 is refused.
    if (out.size() >= parts)
        return true;
    engine::logf(engine::LogLevel::Warning, "store login answer with %zu of %zu parts refused", out.size(), parts);
    ZRN_ResWindow::removeLoading();
    ZRN_ResWindow::showMessage(loginAnswerText(3));
    return false;
}

void ZRN_AndroidSdkProxy::sendChannelCheck(const char* path, const std::string& query)
{
    engine::HttpRequest request = ZRN_AccountRequest::channelCheck(accountServiceBase(), path, query);
    request.setOwner(m_httpOwner);
    request.setResponseCallback(
        [this](engine::HttpClient* client, engine::HttpResponse* response) { recv_login_msg_recv(client, response); });
    engine::HttpClient::getInstance()->send(request);
}

void ZRN_AndroidSdkProxy::sendUidSessionCheck(const std::string& answer, const char* path)
{
    std::vector<std::string> parts;
    // Returning here keeps parts[0] and parts[1] from being read out of range; the player has
    // already been told.
    if (!splitStoreAnswer(answer, 2, parts))
        return;
    // The second piece, the store's token, is sent under the key sessionid.
    const ZRN_HttpQuery query = ZRN_HttpQuery()
                                    .add("uid", parts[0])
                                    .add("sessionid", parts[1])
                                    .add("devid", getUnistring())
                                    .add("version", getVersion());
    sendChannelCheck(path, query.str());
}

void ZRN_AndroidSdkProxy::channelEnterGame()
{
    // The qualified name is essential. A plain onEnterGame() would reach the subclass override,
    // which calls channelEnterGame again, without end.
    ZRN_AndroidSdkProxy::onEnterGame();
    callUtil("onEnterGame");
}

void ZRN_AndroidSdkProxy::channelAccountCenter()
{
    callUtil("onAccountCenter");
}

void ZRN_AndroidSdkProxy::onChannelCheckResult(bool ok)
{
    if (!ok)
    {
        // Only a successful check signs the player in: nothing of an earlier one stays.
        m_bPlatformLogin = false;
        m_nAccid = 0;
        m_nTimeStamp = 0;
        m_strServerKey.clear();
    }
    // This runs after the reset on purpose of order: a failed check has set m_nAccid to 0, so the
    // name becomes "0" instead of keeping the earlier account.
    m_strAccName = std::to_string(m_nAccid);
    if (m_pDelegate != nullptr)
        m_pDelegate->showServerNode(ok);
}

void ZRN_AndroidSdkProxy::onLoginOut()
{
    // Without a shell to answer with LoginOut (the desktop), the logout runs here.
    if (!callUtil("goLogout"))
        goLoginOut();
}

void ZRN_AndroidSdkProxy::switchAccount(const std::string& text)
{
    ZRN_UnitySdk::switchAccount(text);
}

bool ZRN_AndroidSdkProxy::initialize(void* arg)
{
    if (!checkNetwork())
    {
        ZRN_ResWindow::showMessage("没有发现可用网络");
        return false;
    }
    // Payment is set up before initializeSdk, the step subclasses replace, and neither runs
    // without a network.
    initPay();
    return initializeSdk(arg);
}

bool ZRN_AndroidSdkProxy::initializeSdk(void*)
{
    return true;
}

void ZRN_AndroidSdkProxy::payOrder(bool built, const std::string& order, const char* failure)
{
    // order is meaningful only when built is true; otherwise nothing reaches the shell and the
    // player sees the caller's failure text.
    if (built)
        engine::JniHelper::callStaticVoidMethod(shellClass("JNIPayModule"), "pay", order);
    else
        ZRN_ResWindow::showMessage(failure);
}

void ZRN_AndroidSdkProxy::pay(int payId)
{
    std::string order;
    const bool built = payString(payId, order);
    payOrder(built, order, "未找到该充值档");
}

void ZRN_AndroidSdkProxy::payMonthCard25()
{
    std::string order;
    const bool built = payMonthCard25String(order);
    payOrder(built, order, "月卡信息获取失败");
}

void ZRN_AndroidSdkProxy::payMonthCard50()
{
    std::string order;
    const bool built = payMonthCard50String(order);
    payOrder(built, order, "月卡信息获取失败");
}

int ZRN_AndroidSdkProxy::getSdkSrcType()
{
    // A failed call is stored as 0 too, so the shell is asked once per process and not retried,
    // unlike the cached texts.
    if (!s_nSrcType)
        s_nSrcType = engine::JniHelper::callStaticIntMethod(shellClass("Util"), "getSrcType").value_or(0);
    return *s_nSrcType;
}

std::string ZRN_AndroidSdkProxy::gameInfoJson(int type)
{
    // A new role is reported before its record has arrived.
    const bool created = type == 2;
    ZRN_RoleData* role = ZRN_Singleton<ZRN_RoleData>::getInstance();
    ZRN_ServerZoneDetail* zone = ZRN_ServerList::getInstance()->getSelectedServerZone();
    Json::Value info(Json::objectValue);
    // Type 2 gives level 1, name "unknow" and id 0 whatever ZRN_RoleData holds; other types read
    // the live role.
    info["rolelevel"] = created ? 1 : static_cast<int>(role->getLevel());
    info["rolename"] = created ? std::string("unknow") : role->getRoleName();
    info["roleid"] = created ? 0u : role->getRoleID();
    info["type"] = type;
    // With no zone selected both server keys are still present, as "Unknow" and 0.
    info["servername"] = zone != nullptr ? zone->getServerName() : std::string("Unknow");
    info["serverid"] = zone != nullptr ? zone->getServerID() : 0;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "\t";
    return Json::writeString(writer, info);
}

void ZRN_AndroidSdkProxy::syncGameInfo(int type)
{
    callUtil("setGameInfo", gameInfoJson(type));
}

std::string ZRN_AndroidSdkProxy::getUnistring()
{
    return cachedUtilText(s_strDeviceId, "getDevID", "0");
}

std::string ZRN_AndroidSdkProxy::getVersion()
{
    return cachedUtilText(s_strVersion, "getVersion", "0.0.0");
}

std::string ZRN_AndroidSdkProxy::getProjectID()
{
    return cachedUtilText(s_strProjectId, "getProjectID", "0");
}

std::string ZRN_AndroidSdkProxy::getProjectName()
{
    return cachedUtilText(s_strProductName, "getProductName", "com.tovanu.pelmora.vqkr.android");
}

void ZRN_AndroidSdkProxy::goUpdateUrl(const char* url)
{
    // Building a std::string from a null pointer is undefined, so null is dropped first.
    if (url != nullptr)
        callUtil("update", std::string(url));
}

void ZRN_AndroidSdkProxy::onEnterGame()
{
    // Type 1 reads the live role, so the role's record should have arrived before this call.
    syncGameInfo(1);
}

void ZRN_AndroidSdkProxy::installPackage(const std::string& path)
{
    callUtil("installPackage", path);
}

void ZRN_AndroidSdkProxy::rebootApp()
{
    callUtil("rebootApp");
}

std::string getMacAddressAndroid()
{
    // This free function builds the class path itself and asks the shell on each call, without a
    // cache; a failed call gives the all-zero address.
    return engine::JniHelper::callStaticStringMethod(std::string(ZRN_AndroidSdkProxy::m_szPackageName) + "Util",
                                                     "getMacAddress")
        .value_or("00:00:00:00:00:00");
}
