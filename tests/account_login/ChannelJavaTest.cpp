#include "AccountService.h"
#include "JavaFixture.h"
#include "PopUps.h"
#include "RealTimeWait.h"

#include "account/ZRN_AndroidSdkTESSARIN.h"
#include "account/ZRN_SdkManager.h"
#include "network/HttpClient.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The multi-channel kit against the test's account service.
class ServiceTessarin : public ZRN_AndroidSdkTESSARIN
{
public:
    explicit ServiceTessarin(std::string base) : m_base(std::move(base)) {}
    std::string accountServiceBase() const override { return m_base; }

private:
    std::string m_base;
};

class ChannelJavaTest : public JavaFixture
{
protected:
    void destroyExtraSingletons() override
    {
        if (ZRN_SdkManager::hasSdkInstance())
            sdk()->setDelegate(nullptr);
        engine::HttpClient::destroyInstance();
        JavaFixture::destroyExtraSingletons();
    }

    zrntest::AccountService service;
};

// The store's login runs in the shell, which answers through Login on its own thread; the
// channel checks the answer with the account service and the player is signed in under the
// account id. A stale answer afterwards signs nobody in.
TEST_F(ChannelJavaTest, TheStoresAnswerIsCheckedWithTheAccountService)
{
    service.setServerList("2,一区,1,127.0.0.1,7001\n");
    service.addStoreSession("tok-9", "open-9");
    shell().answerInt("getSrcType", 16);
    auto* channel = new ServiceTessarin(service.baseUrl());
    useSdk(channel);
    channel->setDelegate(&delegate);
    ZRN_LoginModule::setSdkInited(true);

    shell().setLoginAnswer("open-9,tok-9,u9");
    channel->onReady4Login();
    ASSERT_TRUE(zrntest::pumpFramesUntil([channel] { return channel->getPlatformLogin(); }));
    const zrntest::HttpRecord request = service.http().requests().back();
    EXPECT_EQ(request.param("srcid"), "16");
    EXPECT_EQ(request.param("devid"), "a1b2c3d4e5f60718");
    EXPECT_EQ(request.param("version"), "1.2.3");
    const uint32_t accid = service.book().find(zrntest::AccountService::storeAccountName("open-9"))->accid;
    EXPECT_EQ(channel->getAccid(), accid);
    EXPECT_EQ(channel->getAccName(), std::to_string(accid));
    EXPECT_FALSE(PopUps::hasLoading());

    shell().fire("Login", "open-9,old-token,u9");
    ASSERT_TRUE(zrntest::pumpFramesUntil([channel] { return !channel->getPlatformLogin(); }));
    EXPECT_EQ(channel->getAccid(), 0u);
    EXPECT_TRUE(channel->getServerKey().empty());
}
} // namespace
