/*
 * Signs in through four channel SDK objects against a test account service and checks both ends:
 * the request the service recorded and the state the SDK object is left with. Each test installs a
 * channel, hands an answer string to onLoginStart(), waits in real time until the service has the
 * request, then pumps frames until a flag on the SDK object changes. Both waits are needed,
 * because a request that has arrived says nothing yet about its reply. The service counts requests
 * over a whole test, so a second sign-in waits for a total of two.
 */
#include "AccountService.h"
#include "LoginFixture.h"
#include "PopUps.h"
#include "RealTimeWait.h"
#include "TestDoubles.h"

#include "account/ZRN_AndroidSdkBD.h"
#include "account/ZRN_AndroidSdkMi.h"
#include "account/ZRN_AndroidSdkTESSARIN.h"
#include "account/ZRN_AndroidSdkUC.h"
#include "account/ZRN_SdkManager.h"
#include "network/HttpClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// A channel pointed at the test's account service.
template <class Channel> class ServiceChannel : public Channel
{
public:
    explicit ServiceChannel(std::string base) : m_base(std::move(base)) {}
    // Only the base address is replaced, so the path and the query under test still come from the
    // channel class itself.
    std::string accountServiceBase() const override { return m_base; }

private:
    std::string m_base;
};

class ChannelLoginTest : public LoginFixture
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        m_service.book().setNewAccountsHaveRole(true);
        // The fields are state, name, zone id, host and port, so this is a single zone with id 1.
        m_service.setServerList("2,一区,1,127.0.0.1,7001\n");
        // The token comes first here and the store's user second, the reverse of their order in
        // the answer strings below.
        m_service.addStoreSession("tok-1", "open-1");
    }
    void destroyExtraSingletons() override
    {
        // The SDK object holds a plain pointer to the fixture's delegate, so it is cleared before
        // the rest is torn down.
        if (ZRN_SdkManager::hasSdkInstance())
            sdk()->setDelegate(nullptr);
        engine::HttpClient::destroyInstance();
        LoginFixture::destroyExtraSingletons();
    }

    // Passing false leaves the delegate unset, which is how a test plays a sign-in with no login
    // screen shown. Installing again within a test replaces the current SDK object.
    template <class Channel> Channel* install(bool withLoginScreen = true)
    {
        auto* channel = new ServiceChannel<Channel>(m_service.baseUrl());
        useSdk(channel);
        if (withLoginScreen)
            channel->setDelegate(&delegate);
        return channel;
    }

    // Call this only after a wait has seen a request: back() on an empty list is undefined.
    zrntest::HttpRecord lastRequest() { return m_service.http().requests().back(); }
    // The account must already exist in the book, since the result of find() is dereferenced
    // unchecked.
    uint32_t storeAccid(const std::string& user)
    {
        return m_service.book().find(zrntest::AccountService::storeAccountName(user))->accid;
    }

    zrntest::AccountService m_service;
};

TEST_F(ChannelLoginTest, TessarinSendsTheThreePartsAndTheChannelAndSignsInUnderTheAccountId)
{
    install<ZRN_AndroidSdkTESSARIN>();
    sdk()->onLoginStart("open-1,tok-1,user 1");
    ASSERT_TRUE(m_service.http().waitForRequests(1, kDeadline));
    ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return sdk()->getPlatformLogin(); }));

    const zrntest::HttpRecord request = lastRequest();
    EXPECT_EQ(request.path, "/login_tovanu");
    EXPECT_EQ(request.target, "/login_tovanu?openid=open-1&token=tok-1&userid=user%201&devid=0&version=0.0.0&srcid=0");
    EXPECT_EQ(sdk()->getAccid(), storeAccid("open-1"));
    // Later requests name the account by its id, not by the store's user.
    EXPECT_EQ(sdk()->getAccName(), std::to_string(storeAccid("open-1")));
    EXPECT_FALSE(sdk()->getServerKey().empty());
    EXPECT_EQ(delegate.calls.back(), "showServerNode 1");
}

TEST_F(ChannelLoginTest, EachChannelAsksItsOwnPathWithItsOwnKeys)
{
    struct Case
    {
        std::function<void()> install;
        std::string answer;
        std::string target;
    };
    // Registered whole as one token, so a channel that split the answer at its commas would fail
    // the check.
    m_service.addStoreSession("uc,tok,with,commas", "uc-user");
    const std::vector<Case> cases = {
        {[this] { install<ZRN_AndroidSdkMi>(); }, "open-1,tok-1",
         "/loginmi?uid=open-1&sessionid=tok-1&devid=0&version=0.0.0"},
        {[this] { install<ZRN_AndroidSdkBD>(); }, "open-1,tok-1",
         "/loginbd?uid=open-1&sessionid=tok-1&devid=0&version=0.0.0"},
        // The whole answer is the token, commas and all.
        {[this] { install<ZRN_AndroidSdkUC>(); }, "uc,tok,with,commas",
         "/loginuc?sessionID=uc%2Ctok%2Cwith%2Ccommas&devid=0&version=0.0.0"},
    };
    size_t sent = 0;
    for (const Case& c : cases)
    {
        c.install();
        sdk()->onLoginStart(c.answer);
        // Requests of earlier cases stay recorded, so the count grows with each case. Waiting for
        // 1 every time would return at once in the second case and lastRequest() could still be
        // the first one's.
        ASSERT_TRUE(m_service.http().waitForRequests(++sent, kDeadline)) << c.target;
        ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return sdk()->getPlatformLogin(); })) << c.target;
        EXPECT_EQ(lastRequest().target, c.target);
        EXPECT_EQ(sdk()->getAccName(), std::to_string(sdk()->getAccid()));
    }
}

// Each answer is one part short: two of the three for the first channel, one of the two for the
// second. Both refusals add a message, hence the two expected at the end.
TEST_F(ChannelLoginTest, AnAnswerWithTooFewPartsIsRefusedWithoutARequest)
{
    install<ZRN_AndroidSdkTESSARIN>();
    sdk()->onLoginStart("open-1,tok-1");
    install<ZRN_AndroidSdkMi>();
    sdk()->onLoginStart("open-1");
    runFrames(2);
    EXPECT_TRUE(m_service.http().requests().empty());
    EXPECT_FALSE(sdk()->getPlatformLogin());
    EXPECT_EQ(PopUps::floatingMessages().size(), 2u);
}

TEST_F(ChannelLoginTest, ARefusedCheckOnTheLoginScreenLeavesNoStaleSignIn)
{
    install<ZRN_AndroidSdkMi>();
    sdk()->onLoginStart("open-1,tok-1");
    ASSERT_TRUE(m_service.http().waitForRequests(1, kDeadline));
    ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return sdk()->getPlatformLogin(); }));

    // The first sign-in succeeded, so there is an id, a key and a name that this refusal has to
    // clear.
    sdk()->onLoginStart("open-1,stale-token");
    ASSERT_TRUE(m_service.http().waitForRequests(2, kDeadline));
    ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return !sdk()->getPlatformLogin(); }));
    EXPECT_EQ(sdk()->getAccid(), 0u);
    EXPECT_TRUE(sdk()->getServerKey().empty());
    // The name is the id as text, so a cleared sign-in reads "0" and not an empty string.
    EXPECT_EQ(sdk()->getAccName(), "0");
    EXPECT_EQ(delegate.calls.back(), "showServerNode 0");
}

// The kit signs a player in while no login screen is shown: the account switches, signed in
// only when the check succeeded.
TEST_F(ChannelLoginTest, TessarinWithoutALoginScreenSwitchesTheAccountOnlySignedInWhenChecked)
{
    install<ZRN_AndroidSdkTESSARIN>(false);
    sdk()->onLoginStart("open-1,tok-1,u");
    ASSERT_TRUE(m_service.http().waitForRequests(1, kDeadline));
    ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return sdk()->getSwitchAccount(); }));
    EXPECT_TRUE(sdk()->getPlatformLogin());
    runFrames(1);
    EXPECT_TRUE(PopUps::runningLoginBackground());

    // Reset by hand, so that a true value after the second answer could only come from that
    // answer.
    sdk()->setSwitchAccount(false);
    sdk()->onLoginStart("open-1,stale-token,u");
    ASSERT_TRUE(m_service.http().waitForRequests(2, kDeadline));
    ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return !sdk()->getPlatformLogin(); }));
    EXPECT_FALSE(sdk()->getSwitchAccount());
    EXPECT_EQ(sdk()->getAccid(), 0u);
    EXPECT_TRUE(sdk()->getServerKey().empty());
    runFrames(1);
    EXPECT_TRUE(PopUps::runningLoginBackground());
}
} // namespace
