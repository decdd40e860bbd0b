#include "GameServer.h"
#include "LoginFixture.h"
#include "LoginMessages.h"
#include "MsgRecorder.h"
#include "PopUps.h"
#include "TestDoubles.h"

#include "account/ZRN_ServerList.h"
#include "account/ZRN_TalkingdataCenter.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zrntest;
namespace Msg = zrntest::LoginMessages;

namespace
{
class LoginFlowTest : public GameLoginFixture
{
protected:
    void SetUp() override
    {
        GameLoginFixture::SetUp();
        ZRN_TalkingdataCenter::getInstance()->setSink(analytics);
    }

    void destroyExtraSingletons() override
    {
        replies.reset();
        GameLoginFixture::destroyExtraSingletons();
    }

    // Sends 10001 again and waits until its reply has reached the recorder and every other
    // receiver, the login module among them. The recorder registers before the request goes:
    // a reply is queued only for the receivers registered when it arrives.
    void accountLoginAnswered(uint16_t result, bool hasRole)
    {
        Msg::answerAccountLogin(server, result, hasRole);
        const size_t before = replies->countOf(Msg::kAccountLoginReply);
        replies->msgUnRegister(Msg::kAccountLoginReply);
        replies->msgRegister(Msg::kAccountLoginReply);
        sdk()->send_account_login();
        ASSERT_TRUE(pumpUntil([&] {
            return replies->countOf(Msg::kAccountLoginReply) > before &&
                   !ZRN_ClientSocket::getInstance()->hasQueuedReply(Msg::kAccountLoginReply);
        }));
    }

    std::shared_ptr<RecordingSink> analytics = std::make_shared<RecordingSink>();
    std::unique_ptr<MsgRecorder> replies = std::make_unique<MsgRecorder>();
};

TEST_F(LoginFlowTest, AcceptedVersionCheckLoadsTheTablesAndLogsTheAccountIn)
{
    Msg::answerSignIn(server, true, 5000);
    sdk()->send_version();
    EXPECT_TRUE(PopUps::hasLoading());

    const auto version = server.waitForFrame(Msg::kVersionCheck, kDeadline);
    ASSERT_TRUE(version);
    EXPECT_EQ(Msg::readVersionCheck(*version), "0.0.0");
    ASSERT_TRUE(pumpUntil([&] { return !server.framesOf(Msg::kAccountLogin).empty(); }));
    EXPECT_TRUE(sdk()->getDataLoaded());
    const auto login = Msg::readAccountLogin(server.framesOf(Msg::kAccountLogin)[0]);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->accid, 1234u);
    EXPECT_EQ(login->validTime, 99u);
    EXPECT_EQ(login->accountName, "player");
    EXPECT_EQ(login->serverKey, "ticket-abc");
    EXPECT_EQ(login->macPlaceholder, "00:00:00:00");
    EXPECT_EQ(login->zoneId, 2);
    EXPECT_EQ(login->deviceId, "0");
    EXPECT_EQ(login->channel, 0);

    ASSERT_TRUE(pumpUntil(PopUps::runningLoadingScene));
    EXPECT_TRUE(sdk()->getIsLogined());
    EXPECT_TRUE(sdk()->getHasCreatedRole());
    EXPECT_FALSE(sdk()->getIsConnecting());
    EXPECT_EQ(sdk()->getZoneId(), 2);
    EXPECT_EQ(server.framesOf(Msg::kVersionCheck).size(), 1u);
    EXPECT_EQ(server.framesOf(Msg::kAccountLogin).size(), 1u);

    // Analytics learn the account and the zone, and nothing that proves the identity.
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"setAccount(1234)", "setGameServer(2区:二区)"}));
    for (const std::string& call : analytics->calls)
        EXPECT_EQ(call.find("ticket-abc"), std::string::npos);
}

TEST_F(LoginFlowTest, VersionThatMustBeUpdatedBlocksTheLogin)
{
    Msg::answerVersionCheck(server, 2);
    sdk()->send_version();
    ASSERT_TRUE(pumpUntil([] { return !PopUps::messageBoxes().empty(); }));
    const PopUps::Box box = PopUps::messageBoxes().back();
    EXPECT_EQ(box.title, "系统提示");
    EXPECT_EQ(box.text, "客户端版本需要更新后才可以继续游戏！");
    EXPECT_EQ(box.button, "更新");
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_TRUE(sdk()->getMustUpdate());
    EXPECT_TRUE(server.framesOf(Msg::kAccountLogin).empty());

    // A login reply that comes now changes nothing.
    accountLoginAnswered(1, true);
    pumpFrames(3);
    EXPECT_FALSE(sdk()->getIsLogined());
    EXPECT_FALSE(PopUps::runningLoadingScene());
    EXPECT_FALSE(PopUps::runningLoginBackground());

    // The box's button goes back to the start scene, where the update check runs again and
    // the player may sign in once more.
    ASSERT_TRUE(PopUps::pressTopBoxButton());
    ASSERT_TRUE(pumpUntil(PopUps::runningLoginBackground));
    EXPECT_FALSE(sdk()->getMustUpdate());
    accountLoginAnswered(1, true);
    EXPECT_TRUE(sdk()->getIsLogined());
}

TEST_F(LoginFlowTest, RefusedAccountLoginShowsWhyOnTheStartScene)
{
    const std::vector<std::pair<uint16_t, const char*>> refusals = {
        {2, "key错误请重试."},
        {3, "key超时请重试."},
        {4, "帐号被封禁."},
        {5, "服务器人数已满,请稍后重试"},
        {0, "服务器验证失败,请重试."},
        {9, "服务器验证失败,请重试."},
    };
    for (const auto& [result, text] : refusals)
    {
        SCOPED_TRACE(result);
        runScene();
        recording->setPlatformLogin(true);
        accountLoginAnswered(result, false);
        ASSERT_TRUE(pumpUntil([&, text = text] {
            return PopUps::runningLoginBackground() && PopUps::floatingMessages() == std::vector<std::string>{text};
        }));
        EXPECT_FALSE(sdk()->getPlatformLogin());
        EXPECT_FALSE(sdk()->getIsLogined());
        // The zone list stays for the next try.
        EXPECT_NE(ZRN_ServerList::getInstance()->getSelectedServerZone(), nullptr);
    }
}

TEST_F(LoginFlowTest, AccountWithoutARoleStartsTheGuideUnlessReconnecting)
{
    // While reconnecting: only the overlay goes, the player stays where he is.
    engine::Scene* current = runScene();
    sdk()->setIsConnecting(true);
    ZRN_ResWindow::showLoading(15, nullptr);
    accountLoginAnswered(1, false);
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_FALSE(sdk()->getIsConnecting());
    pumpFrames(2);
    EXPECT_EQ(director()->getRunningScene(), current);

    // Otherwise the new player's guide starts in a scene of its own.
    accountLoginAnswered(1, false);
    ASSERT_TRUE(pumpUntil(PopUps::runningGuideScene));
    EXPECT_FALSE(sdk()->getHasCreatedRole());
    EXPECT_TRUE(sdk()->getIsLogined());
    EXPECT_EQ(ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getCurrentStepNumber(), 1);
}

TEST_F(LoginFlowTest, ZoneInMaintenanceIsNeverConnected)
{
    ZRN_ServerList::getInstance()->setSelectedServerID(3);
    sdk()->send_version();
    EXPECT_EQ(PopUps::floatingMessages(), std::vector<std::string>{"服务器维护中,请稍后重试"});
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
}

TEST_F(LoginFlowTest, WithoutASelectedZoneNothingIsSent)
{
    // Zones but none chosen: the best is offered for the next press.
    ZRN_ServerList::getInstance()->setSelectedServerID(0);
    sdk()->send_version();
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"setServerDetail 2"});
    EXPECT_TRUE(PopUps::floatingMessages().empty());

    // Every zone in maintenance.
    setZones("1,一区,1,127.0.0.1,1\n", 0);
    sdk()->send_version();
    EXPECT_EQ(PopUps::floatingMessages(), std::vector<std::string>{"服务器维护中,请稍后重试"});

    // No zones at all; the account login is guarded the same way.
    ZRN_ServerList::destroyInstance();
    sdk()->send_version();
    sdk()->send_account_login();
    EXPECT_EQ(PopUps::floatingMessages(),
              (std::vector<std::string>{"服务器维护中,请稍后重试", "当前没有服务器列表", "当前没有服务器列表"}));
    EXPECT_FALSE(PopUps::hasLoading());
    pumpFrames(3);
    EXPECT_EQ(server.connectionCount(), 0u);
}
}
