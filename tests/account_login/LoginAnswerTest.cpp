/*
 * Feeds account service answers straight into the SDK's login callback, without a network, and
 * checks what the player sees and what the SDK keeps. An answer may carry account fields, a zone
 * list and a login history; the tests cover refusals, a full sign-in, an answer used for its zones
 * alone, and the choice of the zone to offer. The recording SDK notes reported results and the
 * delegate notes the offered zone. The server list is a singleton, so zones loaded by one answer
 * affect how the next is handled.
 */
#include "LoginFixture.h"
#include "PopUps.h"
#include "TestDoubles.h"

#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "network/HttpResponse.h"

#include <gtest/gtest.h>

namespace
{
// The third field is the number by which a zone is offered; the first repeats (2, 1, 2) and cannot
// identify one.
constexpr const char* kZones = "2,一区,1,127.0.0.1,7001\n1,二区,2,127.0.0.1,7002\n2,三区,3,127.0.0.1,7003\n";

class LoginAnswerTest : public LoginFixture
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        useRecordingSdk();
    }

    static void answer(long status, const std::string& body)
    {
        // Only status 200 counts as a successful transfer here, so the 500 case fails even though
        // its body says result 0.
        engine::HttpResponse response(engine::HttpRequest(), status == 200, status,
                                      std::vector<char>(body.begin(), body.end()), "");
        sdk()->recv_login_msg_recv(nullptr, &response);
    }
};

TEST_F(LoginAnswerTest, RefusedOrBrokenAnswersChangeNothing)
{
    struct Case
    {
        long status;
        std::string body;
        const char* message;
        bool reportsResult;
    };
    // The first three fail before a result can be read, so they report none. A result is accepted
    // as number or text (\"3\"), and an unknown or missing one gets the general message. The last
    // three say result 0 but lack an account id, have a negative one, or have a time that is no
    // number.
    const Case cases[] = {
        {500, "{\"result\":0}", "连接超时", false},
        {200, "<html>busy</html>", "连接超时", false},
        {200, "[0]", "连接超时", false},
        {200, "{\"result\":1}", "帐号不存在", true},
        {200, "{\"result\":2}", "账号或密码不正确", true},
        {200, "{\"result\":\"3\"}", "格式错误", true},
        {200, "{\"result\":7}", "连接服务器失败,请确认网络连接", true},
        {200, "{}", "连接服务器失败,请确认网络连接", true},
        // Accepted, but without what the game login needs.
        {200, "{\"result\":0,\"valid_time\":\"1\",\"login_ticket\":\"t\"}", "连接服务器失败,请确认网络连接", true},
        {200, "{\"result\":0,\"accid\":-5,\"valid_time\":\"1\",\"login_ticket\":\"t\"}", "连接服务器失败,请确认网络连接",
         true},
        {200, "{\"result\":0,\"accid\":5,\"valid_time\":\"soon\",\"login_ticket\":\"t\"}", "连接服务器失败,请确认网络连接",
         true},
    };
    setZones(kZones, 3); // a list is there, so the answers go on to the account fields
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        recording->httpResults.clear();
        // Messages pile up across the cases, so the check is for exactly one more than before.
        const size_t shown = PopUps::floatingMessages().size();
        answer(c.status, c.body);
        ASSERT_EQ(PopUps::floatingMessages().size(), shown + 1);
        EXPECT_EQ(PopUps::floatingMessages().back(), c.message);
        EXPECT_EQ(recording->httpResults, c.reportsResult ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_FALSE(sdk()->getPlatformLogin());
        EXPECT_EQ(sdk()->getAccid(), 0u);
        EXPECT_EQ(sdk()->getServerKey(), "");
    }
}

TEST_F(LoginAnswerTest, AcceptedAnswerKeepsTheAccountForTheGameLogin)
{
    // With this flag off, a single answer brings both the zones and the sign-in. The next test
    // leaves it as set up, and there the first answer gives only zones.
    recording->appStore = false;
    ZRN_ResWindow::showLoading(15, nullptr);
    // The doubled backslash puts an escaped line break into the JSON, which a raw one would make
    // invalid. The account id comes as text and is above the signed 32-bit range, so it must be
    // read as unsigned.
    answer(200, "{\"result\":0,\"accid\":\"4000000001\",\"valid_time\":\"1700000000\",\"login_ticket\":\"tk-1\","
                "\"login_history\":\"3,1\",\"server_list\":\"" +
                    std::string("2,一区,1,h,1\\n2,三区,3,h,3\\n") + "\"}");
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(sdk()->getAccid(), 4000000001u);
    EXPECT_EQ(sdk()->getTimeStamp(), 1700000000u);
    EXPECT_EQ(sdk()->getServerKey(), "tk-1");
    EXPECT_TRUE(sdk()->getPlatformLogin());
    EXPECT_EQ(recording->httpResults, std::vector<bool>{true});
    EXPECT_TRUE(PopUps::floatingMessages().empty());
    // The zones came with the answer, and the last one played is offered.
    EXPECT_EQ(ZRN_ServerList::getInstance()->getServerZoneCount(), 2);
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"setServerDetail 3"});
}

TEST_F(LoginAnswerTest, OwnAccountsOnlyTakeTheZonesWhenTheListWasEmpty)
{
    // The list is still empty here, so the valid account fields are passed over and no result is
    // reported.
    answer(200, "{\"result\":0,\"accid\":5,\"valid_time\":1,\"login_ticket\":\"t\",\"server_list\":\"" +
                    std::string("2,一区,1,h,1\\n") + "\"}");
    EXPECT_EQ(ZRN_ServerList::getInstance()->getServerZoneCount(), 1);
    EXPECT_FALSE(sdk()->getPlatformLogin());
    EXPECT_EQ(sdk()->getAccid(), 0u);
    EXPECT_TRUE(recording->httpResults.empty());

    // With zones already there the same answer signs the player in.
    answer(200, "{\"result\":0,\"accid\":5,\"valid_time\":1,\"login_ticket\":\"t\",\"server_list\":\"\"}");
    EXPECT_TRUE(sdk()->getPlatformLogin());
    EXPECT_EQ(sdk()->getAccid(), 5u);
    // The empty list in the second answer leaves the zone loaded before in place.
    EXPECT_EQ(ZRN_ServerList::getInstance()->getServerZoneCount(), 1);
}

TEST_F(LoginAnswerTest, ReceivedZonesOfferTheLastPlayedOrTheBest)
{
    struct Case
    {
        const char* history;
        const char* offered;
        int last;
        int previous;
    };
    // History is last zone first, then the previous one: \"3,1\" gives 3 and 1, while \"1\" leaves
    // the previous at 0. In \"9,3\" the unknown 9 becomes 0 and 3 stays the previous zone.
    const Case cases[] = {
        {"3,1", "setServerDetail 3", 3, 1},
        {"1", "setServerDetail 1", 1, 0},
        // A last zone the list lacks is not known: the best zone is offered.
        {"9,3", "setServerDetail 3", 0, 3},
        // Without a history the best zone: the last one not in maintenance.
        {"", "setServerDetail 3", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.history);
        // A new SDK for each case keeps the last and previous zones of one case from satisfying
        // the next.
        useRecordingSdk();
        delegate.calls.clear();
        ZRN_ServerList::destroyInstance();
        // The history has to be in place before the list is resolved, because resolving makes the
        // offer.
        ZRN_ServerList::getInstance()->setLoginHistroy(c.history);
        ZRN_ServerList::getInstance()->resolvServerList(kZones);
        EXPECT_EQ(delegate.calls, c.offered ? std::vector<std::string>{c.offered} : std::vector<std::string>{});
        EXPECT_EQ(sdk()->getLastZone(), static_cast<uint32_t>(c.last));
        EXPECT_EQ(sdk()->getPreviousZone(), static_cast<uint32_t>(c.previous));
    }
    // Without a login screen nothing is offered.
    recording->setDelegate(nullptr);
    delegate.calls.clear();
    ZRN_ServerList::getInstance()->resolvServerList(kZones);
    EXPECT_TRUE(delegate.calls.empty());
}
}
