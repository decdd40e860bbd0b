/*
 * Keeps the connection alive and drives reconnection from one per-frame Tick. A tick advances the
 * local copy of the server's time, sends a heartbeat when one is due, and starts an attempt when a
 * logged-in player has no connection. Replies arrive through onMsgDeliver: a heartbeat reply
 * corrects the clock and clears the attempt count, while a forced logout stops the connection and
 * sets m_bKicked, which ends both heartbeats and reconnection. The login module's connecting flag
 * keeps ticks from starting overlapping attempts.
 */
#include "framework/net/SocketHeartBit.h"

#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_LoginSession.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kHeartBeatSeconds = 10.0f;
constexpr int kLoadingSeconds = 15;

const char* forcedLogoutText(uint8_t reason)
{
    switch (reason)
    {
    case 1:
        return "帐号在其他设备登陆。";
    case 2:
        return "帐号被封禁强制下线。";
    default:
        return "帐号强制下线。";
    }
}

// The login module's flags; without an SDK object nobody is logged in.
ZRN_LoginSession* loginModule()
{
    return ZRN_LoginSession::installed();
}

// The box outlives neither the client nor its heartbeat safely: find the current one.
void reconnectFromBox(ZRN_LayerDialogMessage* box)
{
    if (!ZRN_ClientSocket::isAlive())
        return;
    if (SocketHeartBit* heartBit = ZRN_ClientSocket::getInstance()->getHeartBit())
        heartBit->onReconnectClicked(box);
}
}

// The beat timer starts full, so a connection found on the first ticks gets its heartbeat at once
// instead of after ten seconds.
SocketHeartBit::SocketHeartBit(ZRN_ClientSocket* client)
    : m_pClient(client)
    , m_nServerTime(0)
    , m_fHeartBeatTime(kHeartBeatSeconds)
    , m_nReconnectCount(0)
    , m_fFraction(0.0f)
    , m_bKicked(false)
{
    engine::Director::getInstance()->getScheduler()->schedule(ENGINE_SCHEDULE_SELECTOR(SocketHeartBit::Tick), this,
                                                               0.0f, false);
}

// The client's reply queue must still exist here, because removeAllProtocol unregisters through
// it.
SocketHeartBit::~SocketHeartBit()
{
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    removeAllProtocol();
}

void SocketHeartBit::registerReply(uint16_t number)
{
    if (protocolRegisted(number))
        return;
    m_pClient->registerResponseObject(number, &ZRN_MsgDeliver::onServerMsgRecv, this);
    m_vProtocols.push_back(number);
}

void SocketHeartBit::unregisterReply(uint16_t number)
{
    const int index = queryProtocol(number);
    if (index < 0)
        return;
    m_pClient->unregisterResponseObject(number, this);
    m_vProtocols.erase(m_vProtocols.begin() + index);
}

void SocketHeartBit::removeAllProtocol()
{
    for (int number : m_vProtocols)
        m_pClient->unregisterResponseObject(static_cast<uint16_t>(number), this);
    m_vProtocols.clear();
}

void SocketHeartBit::send_account_heart()
{
    // registerReply skips a number it already holds, so both must be removed first for the
    // registration to be a fresh one.
    unregisterReply(kHeartReply);
    unregisterReply(kForcedLogout);
    registerReply(kHeartReply);
    registerReply(kForcedLogout);
    ZRN_OutgoingRequest request(kHeartRequest, kHeartReply);
    request.send(true);
}

void SocketHeartBit::Tick(float dt)
{
    m_fHeartBeatTime += dt;
    m_fFraction += dt;
    if (m_fFraction > 1.0f)
    {
        // Only whole seconds go to the clock and the rest carries over: 2.5 adds 2 and leaves 0.5,
        // so short frames still add up.
        const float whole = std::floor(m_fFraction);
        // Until the first reply there is no server time to advance.
        if (m_nServerTime != 0)
            m_nServerTime += static_cast<uint32_t>(whole);
        m_fFraction -= whole;
    }

    ZRN_LoginSession* login = loginModule();
    const bool connected = m_pClient->isConnected();
    const bool connecting = login != nullptr && login->getIsConnecting();
    // A forced logout ends the heartbeats too: they would open the connection again.
    if (!m_bKicked && m_fHeartBeatTime > kHeartBeatSeconds && connected && !connecting)
    {
        m_fHeartBeatTime = 0.0f;
        send_account_heart();
    }
    // The mark is cleared as it is handled, so one loss removes the loading display once and not
    // again on every frame.
    if (m_pClient->isConnectionLost())
    {
        // A request waiting for its reply will never get one.
        m_pClient->clearConnectionLost();
        ZRN_ResWindow::removeLoading();
    }
    if (m_bKicked)
        return;
    if (login == nullptr || !login->getIsLogined() || connected || connecting)
        return;

    // Set before the choice below because it covers the box as well: while the flag is up, later
    // ticks return at the check above, so neither a second box nor a second attempt appears each
    // frame.
    login->setIsConnecting(true);
    if (m_nReconnectCount >= kAttemptsBeforeAsking)
    {
        ZRN_ResWindow::showMessage("网络断开", "当前网络断开,点击确定键将尝试重新连接", "确定", reconnectFromBox);
        return;
    }
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    send_account_heart();
    ++m_nReconnectCount;
}

void SocketHeartBit::onReconnectClicked(engine::Ref*)
{
    send_account_heart();
    m_nReconnectCount = kCountAfterAsking;
}

void SocketHeartBit::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kHeartReply)
        recv_account_heart(body);
    else if (number == kForcedLogout)
        recv_forced_logout(body);
}

// 10014:
//   u32  server time in seconds; 0 leaves the local clock as it is
void SocketHeartBit::recv_account_heart(ZRN_MsgBuffer* body)
{
    m_nReconnectCount = 0;
    uint32_t time = 0;
    if (body->readU32(time) && time != 0)
    {
        m_nServerTime = time;
        // The local second starts again from the reply, so the part counted before it is dropped.
        m_fFraction = 0.0f;
    }
    ZRN_LoginSession* login = loginModule();
    // During a reconnection this reply is the cue to go on with the login module's version step.
    if (login != nullptr && login->getIsConnecting())
        login->send_version();
}

// 10007:
//   u8  reason: 1 signed in on another device, 2 account banned, any other forced off
void SocketHeartBit::recv_forced_logout(ZRN_MsgBuffer* body)
{
    // The connection goes down before the message is shown, and m_bKicked then keeps later ticks
    // from reopening it while the player reads.
    m_pClient->stopConnection();
    m_bKicked = true;
    uint8_t reason = 0;
    body->readU8(reason);
    ZRN_ResWindow::removeLoading();
    ZRN_ResWindow::showMessage("提示", forcedLogoutText(reason), "确定",
                               [](ZRN_LayerDialogMessage*) {
                                   // The login module is looked up when the button is pressed,
                                   // since it may have gone after the box opened.
                                   if (ZRN_LoginSession* login = loginModule())
                                       login->onLoginOut();
                               });
}
