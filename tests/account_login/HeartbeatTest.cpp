/*
 * Tests the heartbeat object of the client socket: its server clock, its beats, its reconnection
 * attempts and its answer to a forced logout. Some tests call it directly with hand-built frames
 * and ticks, which makes frame counts exact; others run whole frames against a test game server
 * and count what arrives there. Both ways share the socket singleton, so the heartbeat's counters
 * and kicked state last until that socket is destroyed. Waits on the server use real time, while
 * beats and clock steps are counted in frames.
 */
#include "GameServer.h"
#include "LoginFixture.h"
#include "LoginMessages.h"
#include "MsgRecorder.h"
#include "PopUps.h"
#include "TestDoubles.h"

#include "events/EventDispatcher.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "base/RefPtr.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_SocketConnection.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zrntest;
namespace Msg = zrntest::LoginMessages;

namespace
{
constexpr uint16_t kPush = 30001;

class HeartbeatTest : public GameLoginFixture
{
protected:
    // Looked up on each call and not kept, because the forced logout test destroys the socket
    // between its cases.
    static SocketHeartBit* heartBit() { return ZRN_ClientSocket::getInstance()->getHeartBit(); }

    // Hands a frame to the heartbeat as the dispatcher would.
    static void deliver(const GameFrame& frame)
    {
        const Bytes wire = frame.encode();
        ZRN_MsgBuffer buffer;
        ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
        // The handler reads from the current position, so the header is skipped to leave the body
        // next. A failed assertion above leaves only this helper; the calling test goes on.
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        heartBit()->onMsgDeliver(frame.number, &buffer);
    }

    static void tick(int frames)
    {
        for (int i = 0; i < frames; ++i)
            heartBit()->Tick(kFrame);
    }

    // Signs in with a role and stands on a main scene, as after loading.
    void signInToTheMainScene()
    {
        // The answers are prepared before the version message goes out, so the server can reply to
        // the first request.
        Msg::answerSignIn(server, true, 7000);
        sdk()->send_version();
        ASSERT_TRUE(pumpUntil(PopUps::runningLoadingScene));
        runScene(ZRN_SceneMain::scene(101));
    }
};

TEST_F(HeartbeatTest, ClockAdvancesOnTheSixtyFirstFrameAfterAReply)
{
    // With the scheduled updates paused, only the ticks made by hand move the clock, and the
    // counts of 60 and 61 stay exact.
    engine::Director::getInstance()->getScheduler()->pauseTarget(heartBit());
    tick(120);
    EXPECT_EQ(ZRN_ClientSocket::getInstance()->getServerTime(), 0u) << "no server time before the first reply";

    heartBit()->setReconnectCount(17);
    deliver(Msg::heartbeatReply(1000));
    EXPECT_EQ(heartBit()->getReconnectCount(), 0);
    EXPECT_EQ(ZRN_ClientSocket::getInstance()->getServerTime(), 1000u);
    // Sixty ticks leave the clock at 1000 and the next one makes it 1001.
    tick(60);
    EXPECT_EQ(heartBit()->getServerTime(), 1000u);
    tick(1);
    EXPECT_EQ(heartBit()->getServerTime(), 1001u);

    // A zero or missing time keeps the clock, and it keeps running from where it was.
    deliver(Msg::heartbeatReply(0));
    deliver(Msg::heartbeatReply(std::nullopt));
    EXPECT_EQ(heartBit()->getServerTime(), 1001u);
    // This step takes 60 ticks, not 61 as after the first reply: the two replies without a time
    // did not restart the frame count.
    tick(59);
    EXPECT_EQ(heartBit()->getServerTime(), 1001u);
    tick(1);
    EXPECT_EQ(heartBit()->getServerTime(), 1002u);
}

TEST_F(HeartbeatTest, BeatsOnTheFirstConnectedFrameAndThenEveryTenSeconds)
{
    Msg::answerHeartbeat(server, 123456);
    ASSERT_TRUE(ZRN_ClientSocket::getInstance()->Send(nullptr, true));
    ASSERT_TRUE(pumpUntil([] { return ZRN_ClientSocket::getInstance()->isConnected(); }));
    runFrames(1);
    // No frame runs while the server waits: the heartbeat left on that frame.
    ASSERT_TRUE(server.waitForFrames(Msg::kHeartbeat, 1, kDeadline));
    EXPECT_TRUE(server.framesOf(Msg::kHeartbeat)[0].body.empty());

    // With the frame above this makes 599 frames, just short of ten seconds at 60 a second. The
    // short real-time wait gives a beat sent too early the chance to arrive. Three more frames
    // make 602 and pass the mark.
    runFrames(598);
    EXPECT_FALSE(server.waitForFrames(Msg::kHeartbeat, 2, std::chrono::milliseconds(300)));
    runFrames(3);
    EXPECT_TRUE(server.waitForFrames(Msg::kHeartbeat, 2, kDeadline));
    // At least, not equal: the clock may already have stepped on by the time it is read.
    ASSERT_TRUE(pumpUntil([] { return ZRN_ClientSocket::getInstance()->getServerTime() >= 123456u; }));
}

TEST_F(HeartbeatTest, SixHundredFailedAttemptsBringTheBoxAndItsButtonAllowsAHundredAndTwentyMore)
{
    // With nobody listening each connection attempt fails, which drives the count up to its limit.
    server.stopListening();
    sdk()->setIsLogined(true);
    ZRN_ClientSocket::getInstance();
    ASSERT_TRUE(pumpUntil([] { return !PopUps::messageBoxes().empty(); }, std::chrono::seconds(60)));
    EXPECT_EQ(heartBit()->getReconnectCount(), 600);
    const PopUps::Box box = PopUps::messageBoxes().back();
    EXPECT_EQ(box.title, "网络断开");
    EXPECT_EQ(box.text, "当前网络断开,点击确定键将尝试重新连接");
    EXPECT_EQ(box.button, "确定");

    // While the box waits no attempt runs and no second box comes.
    pumpFrames(100);
    EXPECT_EQ(heartBit()->getReconnectCount(), 600);
    EXPECT_EQ(PopUps::messageBoxes().size(), 1u);
    EXPECT_TRUE(sdk()->getIsConnecting());

    ASSERT_TRUE(PopUps::pressTopBoxButton());
    // The button takes the count back to 480 instead of zero, so the next box comes after 600 -
    // 480 = 120 failures.
    EXPECT_EQ(heartBit()->getReconnectCount(), 480);
    ASSERT_TRUE(pumpUntil([] { return !PopUps::messageBoxes().empty(); }, std::chrono::seconds(60)));
    EXPECT_EQ(heartBit()->getReconnectCount(), 600);
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(HeartbeatTest, ForcedLogoutTellsWhy)
{
    // The reasons 3 and 0 and a missing reason byte share the general text; 1 and 2 have their
    // own.
    const std::vector<std::pair<std::optional<uint8_t>, const char*>> reasons = {
        {1, "帐号在其他设备登陆。"},
        {2, "帐号被封禁强制下线。"},
        {3, "帐号强制下线。"},
        {0, "帐号强制下线。"},
        {std::nullopt, "帐号强制下线。"},
    };
    for (const auto& [reason, text] : reasons)
    {
        SCOPED_TRACE(text);
        runScene();
        // Each reason gets a new socket, since a heartbeat kicked in the previous case would make
        // the isKicked check pass by itself. The loading display is put up so that its removal can
        // be seen.
        ZRN_ClientSocket::destroyInstance();
        ZRN_ResWindow::showLoading(15, nullptr);
        deliver(Msg::forcedLogout(reason));
        EXPECT_TRUE(heartBit()->isKicked());
        EXPECT_FALSE(PopUps::hasLoading());
        ASSERT_EQ(PopUps::messageBoxes().size(), 1u);
        EXPECT_EQ(PopUps::messageBoxes()[0].title, "提示");
        EXPECT_EQ(PopUps::messageBoxes()[0].text, text);
        EXPECT_EQ(PopUps::messageBoxes()[0].button, "确定");
    }
}

TEST_F(HeartbeatTest, KickedClientNeitherBeatsNorReconnects)
{
    signInToTheMainScene();
    // Waiting for one beat proves that beating had begun, so the silence after the kick means
    // something.
    ASSERT_TRUE(server.waitForFrames(Msg::kHeartbeat, 1, kDeadline));
    ASSERT_TRUE(server.push(Msg::forcedLogout(2)));
    ASSERT_TRUE(pumpUntil([] { return !PopUps::messageBoxes().empty(); }));
    EXPECT_EQ(PopUps::messageBoxes().back().text, "帐号被封禁强制下线。");
    // The connection ends and the client no longer counts as connected.
    EXPECT_TRUE(server.waitForDisconnects(1, kDeadline));
    ASSERT_TRUE(pumpUntil([] { return !ZRN_ClientSocket::getInstance()->isConnected(); }));

    // Counted after the disconnect, so that beats sent before the kick are not taken for later
    // ones.
    const size_t beats = server.framesOf(Msg::kHeartbeat).size();
    // At one beat every 600 frames, a client still beating would have sent about three in this
    // time.
    pumpFrames(1800); // half a minute of game time
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_EQ(server.framesOf(Msg::kHeartbeat).size(), beats);
    EXPECT_EQ(heartBit()->getReconnectCount(), 0);
    EXPECT_FALSE(sdk()->getIsConnecting());
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(PopUps::messageBoxes().size(), 1u);
}

TEST_F(HeartbeatTest, ThreeReconnectionsLeaveEveryReceiverOneCopyOfEachPush)
{
    signInToTheMainScene();
    int reconnects = 0;
    director()->getEventDispatcher()->addCustomEventListener("onNetReconnect", [&](engine::EventCustom*) { ++reconnects; });
    auto first = std::make_unique<MsgRecorder>();
    auto second = std::make_unique<MsgRecorder>();
    first->msgRegister(kPush);
    second->msgRegister(kPush);
    engine::Scene* mainScene = director()->getRunningScene();
    // A reload would replace every record; this one is held, so no new record takes its place.
    const auto& levels = ZRN_Singleton<ZRN_LocalConfig>::getInstance()->getTable(ZRN_LocalConfig::kRoleLevelUp);
    ASSERT_FALSE(levels.empty());
    const engine::RefPtr<ZRN_QueryableData> firstLevel(levels.front());

    // Cycle 0 checks delivery on the first connection; cycles 1 to 3 each follow a dropped one.
    for (uint8_t cycle = 0; cycle <= 3; ++cycle)
    {
        SCOPED_TRACE(cycle);
        if (cycle > 0)
        {
            server.closeClient();
            // The connection count alone would be reached before sign-in is over. In cycle 2 this
            // waits for the third connection, the second reconnect event and the end of
            // connecting.
            ASSERT_TRUE(pumpUntil([&] {
                return server.connectionCount() == cycle + 1u && reconnects == cycle && !sdk()->getIsConnecting();
            }));
            EXPECT_FALSE(PopUps::hasLoading());
            EXPECT_EQ(heartBit()->getReconnectCount(), 0);
        }
        ASSERT_TRUE(server.push(GameFrame{kPush, 0, {cycle}}));
        ASSERT_TRUE(pumpUntil([&] { return second->got.size() == cycle + 1u; }));
        // The extra frames let a second copy show up. A receiver registered twice after the first
        // reconnection would hold three records in cycle 1 instead of two.
        pumpFrames(5);
        ASSERT_EQ(first->got.size(), cycle + 1u);
        ASSERT_EQ(second->got.size(), cycle + 1u);
        EXPECT_EQ(first->got.back().body, Bytes{cycle});
        EXPECT_EQ(second->got.back().body, Bytes{cycle});
    }
    // One version check and one account login per connection; the player stayed in the game.
    EXPECT_EQ(server.framesOf(Msg::kVersionCheck).size(), 4u);
    EXPECT_EQ(server.framesOf(Msg::kAccountLogin).size(), 4u);
    EXPECT_EQ(director()->getRunningScene(), mainScene);
    EXPECT_TRUE(sdk()->getIsLogined());
    EXPECT_TRUE(sdk()->getDataLoaded());
    // The reconnections did not reload the tables.
    const auto& levelsNow = ZRN_Singleton<ZRN_LocalConfig>::getInstance()->getTable(ZRN_LocalConfig::kRoleLevelUp);
    ASSERT_FALSE(levelsNow.empty());
    // Comparing addresses, not contents, tells a kept table from one reloaded with equal values.
    EXPECT_EQ(levelsNow.front(), firstLevel.get());
}
}
