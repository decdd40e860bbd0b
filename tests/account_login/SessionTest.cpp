/*
 * Follows a login session through logout, account switch, late platform start, reconnect and guest
 * login. The tests call the SDK object directly, so flags change during the call, while a new
 * scene shows up after a frame. Logout and account switch both end the connection and the login,
 * but a switch keeps the zones and the platform login. Two tests run a local server, and each
 * destroys its network client before that server goes out of scope.
 */
#include "GameServer.h"
#include "LoginFixture.h"
#include "PopUps.h"
#include "StubHttpServer.h"
#include "TestDoubles.h"

#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "events/EventDispatcher.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/app/ZRN_SceneMain.h"
#include "network/HttpClient.h"
#include "scene/Director.h"

#include <gtest/gtest.h>

namespace
{
class SessionTest : public LoginFixture
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        useRecordingSdk();
        // Two zones with the second one selected, so a test can tell a kept selection from a fall
        // back to the first zone.
        setZones("2,一区,1,127.0.0.1,7001\n2,二区,2,127.0.0.1,7002\n", 2);
        delegate.calls.clear();
    }

    // A signed-in player with tables loaded and a message client.
    void signedIn()
    {
        recording->setPlatformLogin(true);
        ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
        sdk()->setIsLogined(true);
        sdk()->setIsConnecting(true);
        // Asking for the instance creates the client. Without it, the later checks that no client
        // is alive would pass without showing anything.
        ZRN_ClientSocket::getInstance();
    }
};

TEST_F(SessionTest, LogoutForgetsTheSessionAndTheZones)
{
    signedIn();
    sdk()->goLoginOut();
    EXPECT_FALSE(sdk()->getPlatformLogin());
    EXPECT_FALSE(sdk()->getIsLogined());
    EXPECT_FALSE(sdk()->getIsConnecting());
    EXPECT_FALSE(sdk()->getDataLoaded());
    EXPECT_FALSE(sdk()->getSwitchAccount());
    EXPECT_EQ(ZRN_ServerList::getInstance()->getServerZoneCount(), 0);
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
    runFrames(1);
    EXPECT_TRUE(PopUps::runningLoginBackground());
}

TEST_F(SessionTest, AccountSwitchKeepsTheZonesAndGoesStraightToTheVersionCheck)
{
    signedIn();
    // The flags set by signedIn are the counterpart of the checks below: connection, login and
    // loaded data are given up, platform login stays.
    sdk()->switchAccount("ignored");
    EXPECT_TRUE(sdk()->getSwitchAccount());
    EXPECT_TRUE(sdk()->getPlatformLogin());
    EXPECT_FALSE(sdk()->getDataLoaded());
    // The old session must not reconnect itself from the start scene.
    EXPECT_FALSE(sdk()->getIsLogined());
    EXPECT_FALSE(sdk()->getIsConnecting());
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
    ASSERT_NE(ZRN_ServerList::getInstance()->getSelectedServerZone(), nullptr);
    EXPECT_EQ(ZRN_ServerList::getInstance()->getSelectedServerZone()->getServerID(), 2);
    runFrames(1);
    EXPECT_TRUE(PopUps::runningLoginBackground());

    // The login screen shows the zone choice without the platform's login.
    sdk()->onReady4Login();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"showServerNode 1", "showAccountNode 0"}));
    // The switch flag is used up by this one visit to the login screen, while the platform login
    // remains valid for the button.
    EXPECT_FALSE(sdk()->getSwitchAccount());
    EXPECT_TRUE(sdk()->getPlatformLogin());

    // The login button sends the version check.
    ZRN_LoginModule::setSdkInited(true);
    zrntest::GameServer server;
    // Address and port have to be set before goLogin, which opens the connection to them.
    ZRN_ClientSocket::setServerIP("127.0.0.1");
    ZRN_ClientSocket::setServerPort(server.port());
    sdk()->goLogin();
    EXPECT_TRUE(PopUps::hasLoading());
    EXPECT_TRUE(server.waitForFrame(12301, kDeadline));
    ZRN_ClientSocket::destroyInstance();
}

TEST_F(SessionTest, LoginPressedBeforeThePlatformStartedWaitsForIt)
{
    sdk()->goLogin();
    EXPECT_TRUE(sdk()->getLoginPending());
    EXPECT_FALSE(PopUps::hasLoading());

    // A failed start-up keeps the login waiting.
    sdk()->onSdkInit(false);
    // Only a successful result releases the waiting login, so a failed start can be followed by a
    // good one.
    EXPECT_TRUE(sdk()->getLoginPending());

    sdk()->onSdkInit(true);
    EXPECT_TRUE(ZRN_LoginModule::isSdkInited());
    EXPECT_FALSE(sdk()->getLoginPending());
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"showServerNode 0", "showAccountNode 0", "showServerNode 0",
                                                        "showAccountNode 0"}));
}

TEST_F(SessionTest, ReconnectedLoginTellsTheMainScene)
{
    int reconnects = 0;
    director()->getEventDispatcher()->addCustomEventListener("onNetReconnect", [&](engine::EventCustom*) { ++reconnects; });
    // No main scene is running yet, so the login succeeds without the event. The same call under
    // the main scene raises it once.
    sdk()->onLoginServerSuccess();
    EXPECT_TRUE(sdk()->getIsLogined());
    EXPECT_EQ(reconnects, 0);

    runScene(ZRN_SceneMain::scene(101));
    sdk()->onLoginServerSuccess();
    EXPECT_EQ(reconnects, 1);
}

TEST_F(SessionTest, GuestLoginAsksTheAccountServiceWithEncodedValues)
{
    zrntest::StubHttpServer service;
    service.on("/guest", zrntest::HttpReply{200, "{\"result\":1}"});
    recording->serviceBase = service.baseUrl();
    sdk()->send_guest_login();
    ASSERT_TRUE(service.waitForRequests(1, kDeadline));
    const zrntest::HttpRecord request = service.requests().at(0);
    EXPECT_EQ(request.method, "GET");
    // Each ':' is sent as %3A, so the address 00:00:00:00 becomes 00%3A00%3A00%3A00. The param
    // checks below read the decoded values.
    EXPECT_EQ(request.target, "/guest?macaddr=00%3A00%3A00%3A00&devid=0&version=0.0.0");
    EXPECT_EQ(request.param("macaddr"), "00:00:00:00");
    EXPECT_EQ(request.param("devid"), "0");
    EXPECT_EQ(request.param("version"), "0.0.0");
    engine::HttpClient::destroyInstance();
}
}
