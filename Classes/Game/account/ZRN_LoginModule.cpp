/*
 * Signs the player in to a zone in stages. The HTTP answer yields account id, valid time and
 * ticket; send_version then opens the exchange over the socket, an accepted version leads to
 * send_account_login, and its accepted reply leads on to the loading scene or the tutorial. Socket
 * replies come in through onMsgDeliver, which sorts them by message number. Both socket requests
 * need a zone selected in the server list. The flags describe the running session, and
 * leaveSession resets them, drops the shared objects and goes back to the start scene.
 */
#include "account/ZRN_LoginModule.h"

#include "account/ZRN_AccountRequest.h"
#include "account/ZRN_JsonAnswer.h"
#include "account/ZRN_LoginBackground.h"
#include "account/ZRN_LoginDelegate.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "account/ZRN_TalkingdataCenter.h"
#include "account/ZRN_UnitySdk.h"
#include "base/Log.h"
#include "events/EventDispatcher.h"
#include "framework/app/ZRN_ServiceAddresses.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/app/ZRN_LayerSceneLoading.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/app/ZRN_SceneMain.h"
#include "network/HttpClient.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

#include <cstdio>

// Shared by all modules and atomic, so one thread may set it while another reads it.
std::atomic<bool> ZRN_LoginModule::m_bSdkInited{false};

namespace
{
constexpr int kLoadingSeconds = 15;
// The client sends this in place of a MAC address.
constexpr const char* kMacPlaceholder = ZRN_AccountRequest::kGuestMacAddress;
}

ZRN_LoginModule::ZRN_LoginModule()
    : m_bSwitchAccount(false)
    , m_nAccid(0)
    , m_nTimeStamp(0)
    , m_bHasCreatedRole(false)
    , m_pDelegate(nullptr)
    , m_bPlatformLogin(false)
    , m_bMustUpdate(false)
    , m_nZoneId(0)
    , m_nLastZone(0)
    , m_nPreviousZone(0)
    , m_bIsConnecting(false)
    , m_bIsLogined(false)
    , m_bDataLoaded(false)
    , m_bLoginPending(false)
{
    ZRN_ClientSocket::setConnectingState(this);
}

ZRN_LoginModule::~ZRN_LoginModule()
{
    // Withdraws only its own registration: if another module has registered since, that one stays
    // in place.
    if (ZRN_ClientSocket::getConnectingState() == this)
        ZRN_ClientSocket::setConnectingState(nullptr);
}

// Texts for the "result" of the HTTP answer. The numbers differ in meaning from those in
// accountLoginText: 2 is a wrong account or password here, a bad key there. The default also
// serves -1, used for an answer without usable fields.
const char* ZRN_LoginModule::loginAnswerText(int result)
{
    switch (result)
    {
    case 1:
        return "帐号不存在";
    case 2:
        return "账号或密码不正确";
    case 3:
        return "格式错误";
    default:
        return "连接服务器失败,请确认网络连接";
    }
}

const char* ZRN_LoginModule::accountLoginText(int result)
{
    switch (result)
    {
    case 2:
        return "key错误请重试.";
    case 3:
        return "key超时请重试.";
    case 4:
        return "帐号被封禁.";
    case 5:
        return "服务器人数已满,请稍后重试";
    default:
        return "服务器验证失败,请重试.";
    }
}

void ZRN_LoginModule::onLoginServerSuccess()
{
    m_bIsLogined = true;
    // A main scene exists only when the player was already in the game, so the event marks a
    // reconnection and is not sent on a first login.
    if (ZRN_SceneMain::getCurrentInstance() != nullptr)
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("onNetReconnect");
}

void ZRN_LoginModule::onReceivedServerList()
{
    ZRN_ServerList* list = ZRN_ServerList::getInstance();
    // The remembered ids are overwritten only when the list has an entry. If zone 12 was
    // remembered and a fresh list brings no history, 12 is offered and written back into the list
    // as the last zone.
    if (ZRN_ServerZoneDetail* last = list->getLastLoginedServerZone(0))
        m_nLastZone = static_cast<uint32_t>(last->getServerID());
    if (ZRN_ServerZoneDetail* previous = list->getLastLoginedServerZone(1))
        m_nPreviousZone = static_cast<uint32_t>(previous->getServerID());

    ZRN_ServerZoneDetail* offered = nullptr;
    if (m_nLastZone != 0)
    {
        offered = list->getServerZoneDetailByServerID(static_cast<int>(m_nLastZone));
        list->setLastLoginedServerZone(0, static_cast<int>(m_nLastZone));
        list->setLastLoginedServerZone(1, static_cast<int>(m_nPreviousZone));
    }
    else
    {
        offered = list->getBestServerZone();
    }
    if (m_pDelegate != nullptr && offered != nullptr)
        m_pDelegate->setServerDetail(offered);
}

void ZRN_LoginModule::recv_guest_msg_recv(engine::HttpClient*, engine::HttpResponse*)
{
}

void ZRN_LoginModule::recv_login_msg_recv(engine::HttpClient*, engine::HttpResponse* response)
{
    ZRN_ResWindow::removeLoading();
    ZRN_JsonAnswer answer;
    // A body that is not a JSON object counts as a failed request.
    if (!answer.read(response))
    {
        ZRN_ResWindow::showMessage("连接超时");
        return;
    }
    // Starts as a refusal, so an answer that supplies no number is not taken for a success.
    int result = -1;
    answer.getInt("result", result);
    if (result != 0)
    {
        engine::logf(engine::LogLevel::Info, "login answer refused, result %d", result);
        ZRN_ResWindow::showMessage(loginAnswerText(result));
        onHttpLoginResult(false);
        return;
    }

    ZRN_ServerList* list = ZRN_ServerList::getInstance();
    std::string text;
    if (answer.getText("login_history", text))
        list->setLoginHistroy(text);
    // The zones are read only while the list is empty, so a later login keeps the ones already
    // loaded. The history above is taken from an accepted answer either way.
    if (list->getServerZoneCount() == 0)
    {
        if (answer.getText("server_list", text))
            list->resolvServerList(text);
        // The own accounts only wanted the zone list; the player logs in again.
        if (ZRN_SdkManager::getSdkInstance()->isAppStore())
            return;
    }

    uint32_t accid = 0;
    uint32_t validTime = 0;
    std::string ticket;
    // Read into locals first: if one of the three is unusable, the credentials from an earlier
    // login stay as they were instead of being half replaced.
    if (!answer.getUInt32("accid", accid) || !answer.getUInt32("valid_time", validTime) ||
        !answer.getText("login_ticket", ticket))
    {
        engine::log(engine::LogLevel::Warning, "login answer without a usable account id, valid time or ticket");
        ZRN_ResWindow::showMessage(loginAnswerText(-1));
        onHttpLoginResult(false);
        return;
    }
    // Kept for send_account_login, which sends these three to the zone; valid time and ticket go
    // out unchanged.
    m_nAccid = accid;
    m_nTimeStamp = validTime;
    m_strServerKey = ticket;
    m_bPlatformLogin = true;
    onHttpLoginResult(true);
}

std::string ZRN_LoginModule::accountServiceBase() const
{
    return ZRN_ServiceAddresses::accountService();
}

void ZRN_LoginModule::send_guest_login()
{
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    engine::HttpRequest request =
        ZRN_AccountRequest::guestLogin(accountServiceBase(), sdk->getUnistring(), sdk->getVersion());
    request.setOwner(m_httpOwner);
    request.setResponseCallback(
        [this](engine::HttpClient* client, engine::HttpResponse* response) { recv_guest_msg_recv(client, response); });
    engine::HttpClient::getInstance()->send(request);
}

bool ZRN_LoginModule::selectedZoneForLogin(uint16_t& zoneId)
{
    ZRN_ServerList* list = ZRN_ServerList::getInstance();
    if (ZRN_ServerZoneDetail* zone = list->getSelectedServerZone())
    {
        // The message has 16 bits for the zone, so ids must stay within 65535; 65537 would go out
        // as 1. zoneId is written only when the result is true.
        zoneId = static_cast<uint16_t>(zone->getServerID());
        return true;
    }
    // No zone chosen: never connect; offer the best zone so the next press can go on.
    if (list->getServerZoneCount() == 0)
    {
        ZRN_ResWindow::showMessage("当前没有服务器列表");
        return false;
    }
    ZRN_ServerZoneDetail* best = list->getBestServerZone();
    // Zones exist but none can be offered, which is reported as maintenance. Otherwise the best
    // zone is only shown to the player, and the result is still false.
    if (best == nullptr)
        ZRN_ResWindow::showMessage("服务器维护中,请稍后重试");
    else if (m_pDelegate != nullptr)
        m_pDelegate->setServerDetail(best);
    return false;
}

// 12301, sent forced, awaits 12302:
//   text  client version
void ZRN_LoginModule::send_version()
{
    ZRN_ServerZoneDetail* zone = ZRN_ServerList::getInstance()->getSelectedServerZone();
    // Status 1 is a zone under maintenance; it is turned away before anything is registered or
    // sent.
    if (zone != nullptr && zone->getStatus() == 1)
    {
        ZRN_ResWindow::showMessage("服务器维护中,请稍后重试");
        return;
    }
    uint16_t zoneId = 0;
    // Only the check matters here, as the version message carries no zone. The loading mark comes
    // after it, so a refusal does not leave the mark on screen.
    if (!selectedZoneForLogin(zoneId))
        return;
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    // Removed before it is added, so pressing login twice does not leave two registrations for the
    // same reply.
    msgUnRegister(kVersionReply);
    msgRegister(kVersionReply);
    ZRN_OutgoingRequest request(kVersionRequest, kVersionReply);
    request.buffer().write(ZRN_SdkManager::getSdkInstance()->getVersion());
    request.send(true);
}

// 12302:
//   u8  result: 1 accepted, 2 the client must be updated
void ZRN_LoginModule::recv_version(ZRN_MsgBuffer* body)
{
    ZRN_ResWindow::removeLoading();
    msgUnRegister(kVersionReply);
    // Stays 0 if the body is too short, and 0 matches neither branch, so nothing further is sent.
    uint8_t result = 0;
    body->readU8(result);
    if (result == 1)
    {
        if (!m_bDataLoaded)
            ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
        send_account_login();
    }
    else if (result == 2)
    {
        // While this is set, recv_account_login drops its reply, so a sign-in that is still under
        // way cannot carry the player past the update. goUpdate and leaveSession clear it.
        m_bMustUpdate = true;
        ZRN_ResWindow::showMessage("系统提示", "客户端版本需要更新后才可以继续游戏！", "更新",
                                   [this](ZRN_LayerDialogMessage* box) { goUpdate(box); });
    }
}

// 10001, sent forced, awaits 10002:
//   u32   account id
//   u32   valid time
//   text  account name
//   text  server key
//   text  "00:00:00:00"
//   u16   zone id
//   text  device id
//   u16   channel number
void ZRN_LoginModule::send_account_login()
{
    msgUnRegister(kAccountLoginReply);
    msgRegister(kAccountLoginReply);
    // Looked up again rather than taken from the version step, and this time stored, because the
    // id goes into the message.
    if (!selectedZoneForLogin(m_nZoneId))
        return;
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    ZRN_OutgoingRequest request(kAccountLoginRequest, kAccountLoginReply);
    ZRN_MsgBuffer& buffer = request.buffer();
    // The receiver reads the fields by position, so the order and widths of these writes must
    // match the layout above.
    buffer.writeU32(m_nAccid);
    buffer.writeU32(m_nTimeStamp);
    buffer.write(m_strAccName);
    buffer.write(m_strServerKey);
    buffer.write(std::string(kMacPlaceholder));
    buffer.writeU16(m_nZoneId);
    buffer.write(sdk->getUnistring());
    buffer.writeU16(static_cast<uint16_t>(sdk->getSdkSrcType()));
    request.send(true);
}

// 10002:
//   u16  result: 1 accepted, 2 bad key, 3 key expired, 4 banned, 5 server full
//   for 1:  u8 has-role (1 = the account has a role), then for 1 two u8 the client skips
void ZRN_LoginModule::recv_account_login(ZRN_MsgBuffer* body)
{
    ZRN_ResWindow::removeLoading();
    msgUnRegister(kAccountLoginReply);
    if (m_bMustUpdate)
        return;
    uint16_t result = 0;
    body->readU16(result);
    // The value 0 left by a short body counts as a refusal too, with the default text.
    if (result != 1)
    {
        engine::logf(engine::LogLevel::Info, "account login refused, result %u", static_cast<unsigned>(result));
        // Cleared before the start scene returns, because the platform sign-in no longer holds
        // once the zone has refused it.
        m_bPlatformLogin = false;
        returnToLoginBackground(accountLoginText(result));
        return;
    }

    ZRN_TalkingdataCenter* analytics = ZRN_TalkingdataCenter::getInstance();
    analytics->setAccount(std::to_string(m_nAccid));
    // Zone 3 named "A" is reported as "3区:A".
    if (ZRN_ServerZoneDetail* zone = ZRN_ServerList::getInstance()->getSelectedServerZone())
        analytics->setGameServer(std::to_string(zone->getServerID()) + "区:" + zone->getServerName());
    // Called before the scene is replaced below, since it tests whether a main scene is already
    // running.
    onLoginServerSuccess();

    uint8_t hasRole = 0;
    body->readU8(hasRole);
    if (hasRole == 1)
    {
        m_bHasCreatedRole = true;
        // Steps over the two bytes that follow for an account with a role, without using them.
        body->skipU8().skipU8();
        // With a main scene present this is a reconnection: the player stays where they are and
        // only the loading mark goes. Otherwise the loading scene takes over.
        if (ZRN_SceneMain::getCurrentInstance() != nullptr)
            ZRN_ResWindow::removeLoading();
        else
            engine::Director::getInstance()->replaceScene(ZRN_LayerSceneLoading::scene());
    }
    else if (m_bIsConnecting)
    {
        ZRN_ResWindow::removeLoading();
    }
    else
    {
        m_bHasCreatedRole = false;
        ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onTutorialFirstEnter();
    }
    // Reset last, because the branch for accounts without a role still reads it.
    m_bIsConnecting = false;
}

void ZRN_LoginModule::onLoginStart(const std::string&)
{
}

void ZRN_LoginModule::onLoginOut()
{
    goLoginOut();
}

void ZRN_LoginModule::goLoginOut()
{
    // Unlike switchAccount, a logout gives up the platform sign-in and the server list, so the
    // zones have to be fetched again.
    m_bPlatformLogin = false;
    leaveSession(false);
}

void ZRN_LoginModule::bindGuestAccount(const std::string&, const std::string&, const std::string&)
{
}

void ZRN_LoginModule::createAccount(const std::string&, const std::string&, const std::string&)
{
}

void ZRN_LoginModule::switchAccount(const std::string&)
{
    // The platform sign-in counts as valid and the zone list is kept, so the other account can go
    // on without fetching the zones again.
    m_bSwitchAccount = true;
    m_bPlatformLogin = true;
    leaveSession(true);
}

void ZRN_LoginModule::leaveSession(bool keepServerList)
{
    ZRN_DataCenter* dataCenter = ZRN_Singleton<ZRN_DataCenter>::getInstance();
    // The data center releases what it holds before it is destroyed itself, so these two calls
    // must come first. The remembered zone ids are not reset here, which lets onReceivedServerList
    // put them into a new list.
    dataCenter->destroyLoadingInstance();
    dataCenter->destroyAllNativateData();
    ZRN_Singleton<ZRN_DataCenter>::destroyInstance();
    // The session is over: its sign-in and any reconnection of its connection with it.
    m_bIsLogined = false;
    m_bIsConnecting = false;
    m_bMustUpdate = false;
    if (!keepServerList)
        ZRN_ServerList::destroyInstance();
    ZRN_ClientSocket::destroyInstance();
    returnToLoginBackground();
}

void ZRN_LoginModule::onSdkInit(bool ok)
{
    // Stored before the waiting login goes on, so onReady4Login can read the outcome. It is called
    // after a failed start as well.
    m_bSdkInited = ok;
    if (m_bLoginPending)
        onReady4Login();
}

void ZRN_LoginModule::onHttpLoginResult(bool)
{
}

void ZRN_LoginModule::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kVersionReply:
        recv_version(body);
        break;
    case kAccountLoginReply:
        recv_account_login(body);
        break;
    default:
        break;
    }
}

void ZRN_LoginModule::goUpdate(engine::Ref*)
{
    // The block lasts until the start scene is entered again, where the update check runs.
    m_bMustUpdate = false;
    returnToLoginBackground();
}

void ZRN_LoginModule::returnToLoginBackground(const char* message)
{
    engine::Director* director = engine::Director::getInstance();
    // Scenes pushed on top are dropped first, so replacing the remaining one leaves the start
    // scene alone on the stack.
    director->popToRootScene();
    director->replaceScene(ZRN_LoginBackground::scene());
    // Shown on the new scene: the scene running now goes at the end of this frame.
    if (message != nullptr)
        director->getScheduler()->runOnMainThread([text = std::string(message)] { ZRN_ResWindow::showMessage(text.c_str()); });
}
