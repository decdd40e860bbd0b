/*
 * Checks the JSON orders the SDK builds for recharge tiers and month cards, and the record and VIP
 * arithmetic behind the recharge shop. Player numbers reach ZRN_RoleData as server messages, the
 * zone comes from the server list, and month card prices come from the recharge function
 * registered with the function manager. An order gathers these at the moment it is asked for, so
 * tests change one source and ask again.
 */
#include "LoginFixture.h"

#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_MonthCardInfo.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_UnitySdk.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <string>
#include <vector>

namespace
{
// Uses the SDK object the manager supplies, not a recording one, so the order text comes from the
// real code.
class PayOrderTest : public LoginFixture
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        m_sdk = ZRN_SdkManager::getSdkInstance();
        // A fatal failure in SetUp makes the framework skip the test body, so no test asks for an
        // order unless initPay succeeded.
        ASSERT_TRUE(m_sdk->initPay());
        // Level 12, VIP 3, 500 gold and 20 bonus gold, role 77 "侠客".
        ZRN_MsgBuffer level, vip, gold, bonus;
        // The width of each write matters, since the receiver reads the body back as bytes: level
        // is two bytes, VIP one, gold and bonus four each.
        level.writeU16(12);
        vip.writeU8(3);
        gold.writeU32(500);
        bonus.writeU32(20);
        ZRN_RoleData* role = ZRN_RoleData::getInstance();
        // Each number arrives in its own message, and only these four are delivered, so other role
        // fields keep their initial values.
        role->onMsgDeliver(10107, &level);
        role->onMsgDeliver(10113, &vip);
        role->onMsgDeliver(10111, &gold);
        role->onMsgDeliver(10112, &bonus);
    }
    void destroyExtraSingletons() override
    {
        // These singletons hold what a test set up. Without this the next test could start with a
        // selected zone or an old month card record, while the first order test counts on having
        // no zone.
        ZRN_FunctionManager::destroyInstance();
        ZRN_Singleton<ZRN_RoleData>::destroyInstance();
        ZRN_ServerList::destroyInstance();
        LoginFixture::destroyExtraSingletons();
    }

    static void fill(ZRN_MsgBuffer& body, const std::vector<uint8_t>& bytes)
    {
        for (uint8_t byte : bytes)
            body.writeU8(byte);
    }

    static Json::Value parse(const std::string& text)
    {
        // Text that does not parse fails the test and is printed, but the test goes on with
        // whatever value the reader left.
        Json::Value order;
        EXPECT_TRUE(Json::Reader().parse(text, order)) << text;
        return order;
    }

    static ZRN_FunctionRechargeShop* addRecharge()
    {
        // The test hands the raw pointer to the manager, keeps using it to deliver messages and
        // never deletes it.
        auto* recharge = new ZRN_FunctionRechargeShop();
        EXPECT_TRUE(ZRN_FunctionManager::getInstance()->pushFunction(recharge));
        return recharge;
    }

    ZRN_UnitySdk* m_sdk = nullptr;
};

TEST_F(PayOrderTest, ATierOrderCarriesThePlayerAndTheZone)
{
    std::string order;
    // 7 is not a tier: the call returns false and leaves the text empty.
    EXPECT_FALSE(m_sdk->payString(7, order));
    EXPECT_TRUE(order.empty());

    // No zone selected: "Unknow" and the text "0".
    ASSERT_TRUE(m_sdk->payString(1002, order));
    Json::Value json = parse(order);
    EXPECT_EQ(json["amount"].asInt(), 30);
    // The balance is gold plus bonus gold, 500 + 20 = 520.
    EXPECT_EQ(json["balance"].asInt(), 520);
    EXPECT_EQ(json["vip"].asInt(), 3);
    EXPECT_EQ(json["level"].asInt(), 12);
    EXPECT_EQ(json["payId"].asInt(), 1002);
    EXPECT_EQ(json["goodsName"].asString(), "30元档充值");
    EXPECT_EQ(json["server"].asString(), "Unknow");
    EXPECT_TRUE(json["serverid"].isString());
    EXPECT_EQ(json["serverid"].asString(), "0");
    EXPECT_TRUE(json.isMember("name"));
    EXPECT_TRUE(json.isMember("roleID"));
    // Indented, as the shell's module reads it.
    EXPECT_NE(order.find("\n\t\"amount\""), std::string::npos);

    setZones("2,一区,5,127.0.0.1,7001\n", 5);
    ASSERT_TRUE(m_sdk->payString(1001, order));
    // The same string is used again, so payString must replace the old order; appended text would
    // not match the new zone.
    json = parse(order);
    EXPECT_EQ(json["server"].asString(), "一区");
    // The type of serverid depends on the zone: the text "0" without one, the number 5 with zone 5
    // selected.
    EXPECT_TRUE(json["serverid"].isIntegral());
    EXPECT_EQ(json["serverid"].asInt(), 5);
    EXPECT_EQ(json["goodsName"].asString(), "6元档充值");
}

TEST_F(PayOrderTest, MonthCardOrdersNeedTheRechargeFunctionAndItsRecord)
{
    std::string order;
    // Removes a recharge function that may already be registered, so that both card orders are
    // refused for lack of one.
    ZRN_FunctionManager::getInstance()->deleteFunction(ZRN_FunctionRechargeShop::kFunctionType);
    EXPECT_FALSE(m_sdk->payMonthCard25String(order));
    EXPECT_FALSE(m_sdk->payMonthCard50String(order));

    ZRN_FunctionRechargeShop* recharge = addRecharge();
    // Before the record arrived the amount is 0.
    ASSERT_TRUE(m_sdk->payMonthCard25String(order));
    EXPECT_EQ(parse(order)["amount"].asInt(), 0);
    EXPECT_EQ(parse(order)["payId"].asInt(), 1025);
    EXPECT_EQ(parse(order)["goodsName"].asString(), "25元月卡");

    // 11914: 25 card 30 days, drawn, 25 yuan, 100 a day; 50 card not owned, 50 yuan, 220 a day.
    const std::vector<uint8_t> record = {0x1E, 0x01, 0x00, 0x19, 0x00, 0x64, 0x00, 0x00, 0x00, 0x32, 0x00, 0xDC};
    // Each card takes six bytes: days, drawn flag, then price and daily gold of two bytes each,
    // high byte first. So 0x00 0x19 is 25 and 0x00 0xDC is 220.
    ZRN_MsgBuffer body;
    fill(body, record);
    recharge->onMsgDeliver(ZRN_FunctionRechargeShop::kMonthCardReply, &body);
    ASSERT_TRUE(m_sdk->payMonthCard25String(order));
    EXPECT_EQ(parse(order)["amount"].asInt(), 25);
    ASSERT_TRUE(m_sdk->payMonthCard50String(order));
    EXPECT_EQ(parse(order)["amount"].asInt(), 50);
    EXPECT_EQ(parse(order)["payId"].asInt(), 1050);
    EXPECT_EQ(parse(order)["goodsName"].asString(), "50元月卡");
}

TEST_F(PayOrderTest, MonthCardRecordReadsSignedAndUnsignedFields)
{
    // A negative day count and a 25-card price above 32767 read signed; the 50 card's unsigned.
    const std::vector<uint8_t> record = {0xFF, 0x00, 0x80, 0x00, 0x00, 0x01, 0x05, 0x01, 0xFF, 0xFF, 0x00, 0x02};
    // 0xFF as days reads -1 and 0x80 0x00 as the 25 card's price reads -32768, while 0xFF 0xFF as
    // the 50 card's price reads 65535.
    ZRN_MsgBuffer body;
    fill(body, record);
    ZRN_MonthCardInfo* info = ZRN_MonthCardInfo::create();
    ASSERT_TRUE(info->readMsgBuffer(body));
    EXPECT_EQ(info->getLeftDays25(), -1);
    EXPECT_EQ(info->getCardPrice25(), -32768);
    EXPECT_EQ(info->getDrawGold1Day25(), 1);
    EXPECT_EQ(info->getLeftDays50(), 5);
    EXPECT_EQ(info->getIsDraw50(), 1);
    EXPECT_EQ(info->getCardPrice50(), 65535u);
    EXPECT_EQ(info->getDrawGold1Day50(), 2u);

    // Cut short: the fields from the missing one on stay.
    const std::vector<uint8_t> cut = {0x07, 0x01, 0x00};
    ZRN_MsgBuffer shortBody;
    fill(shortBody, cut);
    // The three bytes hold the days, the drawn flag and half a price. The read fails at the price,
    // yet the days are already 7; the price is still -32768 from the full record, which is why the
    // same object is read twice.
    EXPECT_FALSE(info->readMsgBuffer(shortBody));
    EXPECT_EQ(info->getLeftDays25(), 7);
    EXPECT_EQ(info->getCardPrice25(), -32768);
}

TEST_F(PayOrderTest, VipProgressIsClampedAndNeverDividesByZero)
{
    struct Case
    {
        // Unsigned, so a plain 40 - 100 would wrap to a huge number; the case below expects 0
        // percent.
        uint32_t gold, current, next;
        float percent;
    };
    // With thresholds 100 and 200, gold of 150 is 50 of the 100 needed, 50 percent. The case 150,
    // 300, 100 shows which rule wins: gold is below the current threshold, but inverted thresholds
    // give 100 and not 0.
    const std::vector<Case> cases = {
        {150, 100, 200, 50.f},
        {100, 100, 200, 0.f},
        {200, 100, 200, 100.f},
        // Gold spent below the current threshold.
        {40, 100, 200, 0.f},
        // More than the next threshold.
        {900, 100, 200, 100.f},
        // Equal or inverted thresholds.
        {150, 100, 100, 100.f},
        {150, 300, 100, 100.f},
        {0, 0, 0, 100.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ZRN_FunctionRechargeShop::vipProgress(c.gold, c.current, c.next), c.percent)
            << c.gold << " " << c.current << " " << c.next;
}
} // namespace

namespace
{
// Compares the whole text, so key order, tabs, the spaces round the colons and the missing final
// newline are all fixed, which the parsed checks cannot see.
TEST_F(PayOrderTest, ATierOrderIsTheShellsIndentedText)
{
    setZones("2,一区,5,127.0.0.1,7001\n", 5);
    std::string order;
    ASSERT_TRUE(m_sdk->payString(1002, order));
    // Keys come in alphabetical order. SetUp delivers neither a name nor a role id, so these are
    // empty text and 0.
    EXPECT_EQ(order, "{\n"
                     "\t\"amount\" : 30,\n"
                     "\t\"balance\" : 520,\n"
                     // "30元档充值", escaped as the JSON writer does.
                     "\t\"goodsName\" : \"30\\u5143\\u6863\\u5145\\u503c\",\n"
                     "\t\"level\" : 12,\n"
                     "\t\"name\" : \"\",\n"
                     "\t\"payId\" : 1002,\n"
                     "\t\"roleID\" : 0,\n"
                     "\t\"server\" : \"\\u4e00\\u533a\",\n"
                     "\t\"serverid\" : 5,\n"
                     "\t\"vip\" : 3\n"
                     "}");
}
} // namespace
