/*
 * Drives the platform SDK object against a Java shell in both directions: calls made through sdk()
 * are read back from the shell's call log, and reports fired by the shell are followed to the
 * recording SDK object, the popups and the zone list. While a director exists, a fired report
 * takes effect in a later frame, so the tests look at the state before and after runFrames. Every
 * test starts with a recording object, one selected zone and an empty delegate log. Tests that
 * destroy the director or the SDK object need a new one in place before they continue.
 */
#include "JavaFixture.h"
#include "LoginMessages.h"
#include "PopUps.h"
#include "TestDoubles.h"

#include "account/ZRN_AndroidSdkMi.h"
#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "network/HttpClient.h"
#include "scene/Director.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <functional>

using zrntest::ShellCall;
namespace Msg = zrntest::LoginMessages;

namespace
{
class SdkJavaTest : public JavaFixture
{
protected:
    void SetUp() override
    {
        JavaFixture::SetUp();
        useRecordingSdk();
        setZones("2,一区,1,127.0.0.1,7001\n", 1);
        // Emptied last, so that a test can compare the complete list of delegate calls with what
        // it triggered itself.
        delegate.calls.clear();
    }

    // The "type" of the game information handed to setGameInfo.
    static int gameInfoType(const ShellCall& call)
    {
        Json::Value info;
        // -1 stands for a call without an argument or with text that does not parse. A parsed
        // object without "type" gives 0, because jsoncpp converts a null value to 0.
        return call.argument && Json::Reader().parse(*call.argument, info) ? info["type"].asInt() : -1;
    }
};

TEST_F(SdkJavaTest, CallsReachTheShellByNameWithTheirArguments)
{
    // goLogin reaches the shell only once the platform counts as started. Without this flag it
    // would be held back as a pending login and "goLogin" would be missing from the log.
    ZRN_LoginModule::setSdkInited(true);
    sdk()->goLogin();
    sdk()->onLoginOut();
    ZRN_AndroidSdkProxy::installPackage("/data/packages/新版.apk");
    ZRN_AndroidSdkProxy::rebootApp();
    sdk()->goUpdateUrl("http://127.0.0.1/update?a=1&b=2");
    sdk()->goUpdateUrl(nullptr);
    sdk()->onEnterGame();
    sdk()->syncGameInfo(3);
    recording->tier30Order = "{\"payId\":30,\"goodsName\":\"30元档充值\"}";
    recording->monthCard25Order = "{\"payId\":1025}";
    sdk()->pay(30);
    // The recording object has an order for tier 30 alone, so this payment ends in the floating
    // message checked at the end and never reaches the shell.
    sdk()->pay(31);
    sdk()->payMonthCard25();
    EXPECT_EQ(getMacAddressAndroid(), "02:00:00:00:00:00");

    const std::vector<ShellCall> calls = shell().calls();
    // Twelve requests are made above, but the null update address and the payment for tier 31
    // produce no shell call, which leaves ten.
    ASSERT_EQ(calls.size(), 10u);
    const std::vector<std::pair<std::string, std::optional<std::string>>> expected = {
        {"goLogin", std::nullopt},
        {"goLogout", std::nullopt},
        {"installPackage", "/data/packages/新版.apk"},
        {"rebootApp", std::nullopt},
        {"update", "http://127.0.0.1/update?a=1&b=2"},
    };
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(calls[i].method, expected[i].first);
        EXPECT_EQ(calls[i].argument, expected[i].second);
    }
    // onEnterGame sends game information of type 1, and syncGameInfo(3) passes its own type
    // through. The text is parsed rather than compared, as it also carries role and zone data.
    EXPECT_EQ(calls[5].method, "setGameInfo");
    EXPECT_EQ(gameInfoType(calls[5]), 1);
    EXPECT_EQ(calls[6].method, "setGameInfo");
    EXPECT_EQ(gameInfoType(calls[6]), 3);
    EXPECT_EQ(calls[7].method, "pay");
    EXPECT_EQ(calls[7].argument, *recording->tier30Order);
    EXPECT_EQ(calls[8].method, "pay");
    EXPECT_EQ(calls[8].argument, *recording->monthCard25Order);
    EXPECT_EQ(calls[9].method, "getMacAddress");
    EXPECT_EQ(PopUps::floatingMessages(), std::vector<std::string>{"未找到该充值档"});
}

TEST_F(SdkJavaTest, TextGettersKeepTheirFirstNonEmptyAnswer)
{
    // Java and C++ names differ for two pairs: getUnistring asks the shell for getDevID, and
    // getProjectName asks for getProductName.
    const std::vector<std::pair<std::string, std::function<std::string()>>> getters = {
        {"getDevID", [] { return sdk()->getUnistring(); }},
        {"getVersion", [] { return sdk()->getVersion(); }},
        {"getProjectID", [] { return sdk()->getProjectID(); }},
        {"getProductName", [] { return sdk()->getProjectName(); }},
    };
    for (const auto& [method, get] : getters)
    {
        SCOPED_TRACE(method);
        // Neither an empty nor a null answer is kept, so the first three reads each ask the shell.
        // The third gets real text, which is kept, so the fourth read returns it without a call:
        // four reads, three calls.
        shell().answerText(method, "");
        EXPECT_EQ(get(), "");
        shell().answerText(method, std::nullopt);
        EXPECT_EQ(get(), "");
        shell().answerText(method, "first-" + method);
        EXPECT_EQ(get(), "first-" + method);
        shell().answerText(method, "second");
        EXPECT_EQ(get(), "first-" + method);
        EXPECT_EQ(shell().callsOf(method).size(), 3u);
    }
}

TEST_F(SdkJavaTest, ChannelNumberIsReadOncePerProcess)
{
    // The channel number matters when a new object is made, so the fixture's object has to go
    // first. The count of one below also needs this to be the manager's first reading in the
    // process.
    ZRN_SdkManager::destroyInstance();
    shell().answerInt("getSrcType", 9);
    EXPECT_NE(dynamic_cast<ZRN_AndroidSdkMi*>(ZRN_SdkManager::getSdkInstance()), nullptr);
    ZRN_SdkManager::destroyInstance();
    // 22 belongs to the ZRN_AndroidSdkTESSARIN class, so getting the Mi class again shows that the
    // 9 read earlier is still in use.
    shell().answerInt("getSrcType", 22);
    EXPECT_NE(dynamic_cast<ZRN_AndroidSdkMi*>(ZRN_SdkManager::getSdkInstance()), nullptr);
    EXPECT_EQ(shell().callsOf("getSrcType").size(), 1u);

    // The object's own reading of the number is kept apart, also once.
    EXPECT_EQ(sdk()->getSdkSrcType(), 22);
    shell().answerInt("getSrcType", 3);
    EXPECT_EQ(sdk()->getSdkSrcType(), 22);
    // One call came from the manager and one from the object; the answer 3 was never fetched.
    EXPECT_EQ(shell().callsOf("getSrcType").size(), 2u);
    useRecordingSdk();
}

TEST_F(SdkJavaTest, LoginButtonOpensThePlatformLoginWhoseAnswerIsVerified)
{
    ZRN_LoginModule::setSdkInited(true);
    shell().setLoginAnswer("openid-1,token-1,用户");
    // With the platform started and no platform login yet, onReady4Login hides both nodes and goes
    // on to goLogin without a button press.
    sdk()->onReady4Login();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"showServerNode 0", "showAccountNode 0"}));
    EXPECT_EQ(methodsCalled(), std::vector<std::string>{"goLogin"});
    // The shell answered from its own thread; the work waits for the main thread.
    EXPECT_TRUE(recording->loginStarts.empty());
    runFrames(1);
    EXPECT_EQ(recording->loginStarts, std::vector<std::string>{"openid-1,token-1,用户"});
    EXPECT_TRUE(PopUps::hasLoading());
}

TEST_F(SdkJavaTest, PlatformReportsReachTheMainThreadWithOrWithoutAScene)
{
    // The round with a scene has to come first, because the other one destroys the director and
    // the scene with it.
    for (bool withScene : {true, false})
    {
        SCOPED_TRACE(withScene ? "with a running scene" : "without a running scene");
        if (!withScene)
        {
            useRecordingSdk();
            // Transfers post to the director's scheduler: the start scene's update check goes first.
            engine::HttpClient::destroyInstance();
            engine::Director::destroyInstance();
            // director() creates a new director here, which has no scene until a report asks for
            // one.
            ASSERT_EQ(director()->getRunningScene(), nullptr);
        }
        shell().fire("Login", "uid-7,token");
        shell().fire("PayCancel", "取消");
        shell().fire("PayFail", "failed");
        EXPECT_TRUE(recording->loginStarts.empty());
        runFrames(1);
        EXPECT_EQ(recording->loginStarts, std::vector<std::string>{"uid-7,token"});
        EXPECT_EQ(recording->payCancels, std::vector<std::string>{"取消"});
        EXPECT_EQ(recording->payFails, std::vector<std::string>{"failed"});
        // The login starts in both rounds, but the loading popup appears only when a scene is
        // running to hold it.
        EXPECT_EQ(PopUps::hasLoading(), withScene);

        shell().fire("SwitchAccount", "another");
        // Two frames: one for the report handed to the main thread, one for the scene change it
        // starts.
        runFrames(2);
        EXPECT_TRUE(sdk()->getSwitchAccount());
        EXPECT_TRUE(sdk()->getPlatformLogin());
        // An account switch keeps the zone list, while the logout report further down empties it.
        EXPECT_EQ(ZRN_ServerList::getInstance()->getServerZoneCount(), 1);
        EXPECT_TRUE(PopUps::runningLoginBackground());
        // The start scene's update check ends (and its login window takes the switch) before
        // the next report, however long the refused request takes on a busy machine.
        ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
        runFrames(2);

        shell().fire("LoginOut", std::nullopt);
        runFrames(2);
        EXPECT_FALSE(sdk()->getPlatformLogin());
        EXPECT_EQ(ZRN_ServerList::getInstance()->getServerZoneCount(), 0);
        EXPECT_TRUE(PopUps::runningLoginBackground());
        // Restores the zone that the logout removed, since the next round expects to find one
        // after its account switch.
        setZones("2,一区,1,127.0.0.1,7001\n", 1);
    }
}

TEST_F(SdkJavaTest, StartUpReportStartsAWaitingLogin)
{
    for (bool withScene : {true, false})
    {
        SCOPED_TRACE(withScene ? "with a running scene" : "without a running scene");
        ZRN_LoginModule::setSdkInited(false);
        if (!withScene)
        {
            engine::Director::destroyInstance();
            ASSERT_EQ(director()->getRunningScene(), nullptr);
        }
        // Drops the goLogin call logged in the round before, so that the check for an empty log
        // concerns this round alone.
        shell().reset();
        sdk()->goLogin();
        EXPECT_TRUE(sdk()->getLoginPending());
        EXPECT_TRUE(shell().calls().empty());
        shell().fire("SdkInitResult", "true");
        EXPECT_FALSE(ZRN_LoginModule::isSdkInited()) << "handed to the main thread";
        runFrames(1);
        EXPECT_TRUE(ZRN_LoginModule::isSdkInited());
        EXPECT_FALSE(sdk()->getLoginPending());
        EXPECT_EQ(methodsCalled(), std::vector<std::string>{"goLogin"});
    }
}

TEST_F(SdkJavaTest, StartUpReportBeforeTheEngineRunsIsKept)
{
    engine::Director::destroyInstance();
    // Asked through hasInstance because director() would create the very instance that must be
    // absent.
    ASSERT_FALSE(engine::Director::hasInstance());
    shell().fire("SdkInitResult", "true");
    // With no main thread queue to post to, the start-up result is stored at once, and a later
    // report replaces it.
    EXPECT_TRUE(ZRN_LoginModule::isSdkInited());
    shell().fire("SdkInitResult", "false");
    EXPECT_FALSE(ZRN_LoginModule::isSdkInited());
    // Other reports have nowhere to go yet.
    shell().fire("Login", "early");
    EXPECT_FALSE(engine::Director::hasInstance());
    runFrames(1);
    EXPECT_TRUE(recording->loginStarts.empty());
}

TEST_F(SdkJavaTest, ForcedLogoutBoxLogsOutThroughThePlatform)
{
    shell().setLogoutCallsBack(true);
    sdk()->setIsLogined(true);
    // The buffer takes the whole encoded frame, header included. The read position then has to
    // move past the header, or the handler would read header bytes as the message body.
    const zrntest::Bytes wire = Msg::forcedLogout(1).encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    ZRN_ClientSocket::getInstance()->getHeartBit()->onMsgDeliver(Msg::kForcedLogout, &buffer);
    ASSERT_EQ(PopUps::messageBoxes().size(), 1u);

    ASSERT_TRUE(PopUps::pressTopBoxButton());
    // Pressing the button just asks the platform to log out; the session is checked after the
    // frames in which the shell's answer is handled.
    EXPECT_EQ(methodsCalled(), std::vector<std::string>{"goLogout"});
    runFrames(2);
    EXPECT_FALSE(sdk()->getIsLogined());
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
    EXPECT_EQ(ZRN_ServerList::getInstance()->getServerZoneCount(), 0);
    EXPECT_TRUE(PopUps::runningLoginBackground());
}
}
