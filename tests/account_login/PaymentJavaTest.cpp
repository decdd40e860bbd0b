#include "BodyWriter.h"
#include "JavaFixture.h"
#include "PaymentMessages.h"
#include "PopUps.h"
#include "RealTimeWait.h"
#include "RoleCentreMessages.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "StubHttpServer.h"

#include "account/ZRN_AndroidSdkMain.h"
#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_SdkManager.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace Pay = zrntest::PaymentMessages;
namespace Centre = zrntest::RoleCentreMessages;
using namespace std::chrono_literals;

namespace
{
// A recharge from the client's order to the gold on screen: the bridge hands the order to the
// stand-in shell's payment module, which posts it as paid to the stand-in game server's
// payment address; the server pushes the new gold, first-purchase flags and VIP level.
class PaymentJavaTest : public JavaFixture
{
protected:
    void SetUp() override
    {
        JavaFixture::SetUp();
        m_state->player = zrntest::SamplePlayer::first();
        m_catalog = Pay::loadCatalog(ZRN_RESOURCES_DIR);
        server.reply(SocketHeartBit::kHeartRequest, {zrntest::BodyWriter().u32(1).frame(SocketHeartBit::kHeartReply)});
        Centre::answerRoleCentre(server, m_state);
        m_payments.on("/pay", [this](const zrntest::HttpRecord& request) {
            for (const zrntest::GameFrame& push : Pay::applyOrder(*m_state, m_catalog, request.body))
                server.push(push);
            return zrntest::HttpReply{200, "ok"};
        });
        shell().setPaymentUrl(m_payments.baseUrl() + "pay");
        connectTo(server);

        useSdk(new ZRN_AndroidSdkMain());
        ASSERT_TRUE(sdk()->initPay());
        ZRN_RoleData* role = ZRN_RoleData::getInstance();
        role->registerMsgProtocol();
        deliver(role, zrntest::RoleMessages::roleInfo(m_state->player));
        ASSERT_EQ(role->getGold(), 360u);
        // The month cards' request opens the connection.
        ZRN_OutgoingRequest(Centre::kMonthCards, Centre::kMonthCardsReply).send(false);
        ASSERT_TRUE(server.waitForFrame(Centre::kMonthCards, 10s).has_value());
    }
    void TearDown() override
    {
        shell().setPaymentUrl(std::nullopt);
        JavaFixture::TearDown();
    }
    void destroyExtraSingletons() override
    {
        ZRN_Singleton<ZRN_RoleData>::destroyInstance();
        ZRN_FunctionManager::destroyInstance();
        JavaFixture::destroyExtraSingletons();
    }

    // Pays the tier and waits until the client shows the gold.
    bool payAndWait(int payId, uint32_t gold)
    {
        sdk()->pay(payId);
        return zrntest::pumpFramesUntil([gold] { return ZRN_RoleData::getInstance()->getGold() == gold; }, 20s);
    }

    zrntest::GameServer server;
    zrntest::StubHttpServer m_payments;
    std::shared_ptr<Centre::State> m_state = std::make_shared<Centre::State>();
    Pay::Catalog m_catalog;
};

TEST_F(PaymentJavaTest, APaidTierReachesTheServerWhoseGoldPushTheClientShows)
{
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // 1002 for the first time: 300 gold and 300 first-purchase gold; its bit (1) is set.
    ASSERT_TRUE(payAndWait(1002, 360 + 600)) << "gold " << role->getGold();
    EXPECT_TRUE(zrntest::pumpFramesUntil([role] { return role->getPayExtReward() == 0x7; }, 10s));
    EXPECT_EQ(role->getVipLevel(), 3);

    // 1004 for the first time lifts the recharge total to 3260: VIP 4.
    ASSERT_TRUE(payAndWait(1004, 960 + 3960)) << "gold " << role->getGold();
    EXPECT_TRUE(zrntest::pumpFramesUntil([role] { return role->getVipLevel() == 4; }, 10s));
    EXPECT_EQ(role->getPayExtReward(), 0xFu);

    // 1002 again: its bonus only.
    ASSERT_TRUE(payAndWait(1002, 4920 + 315)) << "gold " << role->getGold();
    EXPECT_EQ(m_payments.requests().size(), 3u);
    EXPECT_EQ(shell().callsOf("pay").size(), 3u);

    // The server keeps it for the next login.
    zrntest::SamplePlayer next = zrntest::SamplePlayer::first();
    Centre::applyTo(*m_state, next);
    EXPECT_EQ(next.gold, 5235u);
    EXPECT_EQ(next.vipLevel, 4);
    EXPECT_EQ(next.goldTotalPaid, 980u + 300 + 1980 + 300);
}

TEST_F(PaymentJavaTest, AnUnknownTierIsNeverOrdered)
{
    sdk()->pay(9999);
    EXPECT_TRUE(shell().callsOf("pay").empty());
    EXPECT_EQ(PopUps::floatingMessages(), std::vector<std::string>{"未找到该充值档"});
    EXPECT_TRUE(m_payments.requests().empty());
}

TEST_F(PaymentJavaTest, OrdersTheServerCannotMatchChangeNothing)
{
    const std::vector<std::string> orders = {
        "not json",
        R"({"payId":1002})",
        R"({"payId":1002,"roleID":1})",
        R"({"payId":4242,"roleID":700123})",
        R"({"payId":"1002","roleID":700123})",
    };
    for (const std::string& order : orders)
        EXPECT_TRUE(Pay::applyOrder(*m_state, m_catalog, order).empty()) << order;
    EXPECT_EQ(m_state->player.gold, 360u);
    EXPECT_EQ(m_state->player.payExtReward, 0x5u);

    // A month card runs 30 days more and changes no gold.
    EXPECT_TRUE(Pay::applyOrder(*m_state, m_catalog, R"({"payId":1050,"roleID":700123})").empty());
    EXPECT_EQ(m_state->daysLeft50, 30);
    EXPECT_EQ(m_state->player.gold, 360u);
}
} // namespace
