/*
 * Drives the analytics facade against a recording sink and compares the strings the sink collects
 * with the expected calls. SetUp installs the sink once the base fixture is ready; a test then
 * sets an account, withholds the account object or swaps the sink, and looks at what still gets
 * through. The facade is a singleton that keeps its sink and account between calls, so the order
 * of setAccount and setSink within a test decides the outcome.
 */
#include "LoginFixture.h"
#include "TestDoubles.h"

#include "account/ZRN_TalkingdataCenter.h"
#include "account/ZRN_UnitySdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

namespace
{
class AnalyticsTest : public LoginFixture
{
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        facade()->setSink(sink);
    }

    static ZRN_TalkingdataCenter* facade() { return ZRN_TalkingdataCenter::getInstance(); }

    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
};

TEST_F(AnalyticsTest, ForwardsEveryReportOnceAnAccountIsSet)
{
    // The order matters: setAccount comes first because the level, name, gender and server reports
    // after it are dropped while there is no account object.
    const std::vector<std::pair<std::function<void()>, std::string>> reports = {
        {[] { facade()->setAccount("1234"); }, "setAccount(1234)"},
        {[] { facade()->setLevel(12); }, "setLevel(12)"},
        {[] { facade()->setAccountType(1); }, "setAccountType(1)"},
        {[] { facade()->setAccountName("张三"); }, "setAccountName(张三)"},
        {[] { facade()->setGender(2); }, "setGender(2)"},
        {[] { facade()->setAge(30); }, "setAge(30)"},
        {[] { facade()->setGameServer("2区:二区"); }, "setGameServer(2区:二区)"},
        {[] { facade()->onReward(50, "签到"); }, "onReward(50,签到)"},
        {[] { facade()->onPurchase("体力", 2, 1.5); }, "onPurchase(体力,2,1.5)"},
        {[] { facade()->onUse("体力", 1); }, "onUse(体力,1)"},
        {[] { facade()->onMissionBegin("1-1"); }, "onMissionBegin(1-1)"},
        {[] { facade()->onMissionComplate("1-1"); }, "onMissionCompleted(1-1)"},
        {[] { facade()->onMissionFailed("1-2", "战败"); }, "onMissionFailed(1-2,战败)"},
        {[] { facade()->onEvent("totorial", {{"step", "7"}}); }, "onEvent(totorial,step=7)"},
    };
    for (const auto& [report, expected] : reports)
    {
        SCOPED_TRACE(expected);
        sink->calls.clear();
        report();
        // The whole list is compared, so a report forwarded twice fails just as a lost one does.
        EXPECT_EQ(sink->calls, std::vector<std::string>{expected});
    }
}

TEST_F(AnalyticsTest, AccountReportsWaitForAnAccountObject)
{
    const auto accountReports = [] {
        facade()->setLevel(3);
        facade()->setAccountName("n");
        facade()->setGender(1);
        facade()->setGameServer("s");
        facade()->onEvent("e", {});
    };
    // Five reports go in and one comes out: onEvent does not depend on an account, the four others
    // do.
    accountReports();
    EXPECT_EQ(sink->calls, std::vector<std::string>{"onEvent(e)"});

    // A service that hands out no account object keeps them dropped.
    sink->calls.clear();
    // setAccount itself still reaches the sink and is recorded; what stays away is the object that
    // the later account reports need.
    sink->grantsAccount = false;
    facade()->setAccount("9");
    accountReports();
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"setAccount(9)", "onEvent(e)"}));

    // A new sink starts without an account.
    auto next = std::make_shared<RecordingSink>();
    sink->grantsAccount = true;
    // An account is granted by the old sink first, so that the swap has one to discard; otherwise
    // the check on the new sink would prove nothing.
    facade()->setAccount("9");
    facade()->setSink(next);
    accountReports();
    EXPECT_EQ(next->calls, std::vector<std::string>{"onEvent(e)"});

    // Without a sink nothing is reported, and nothing fails.
    facade()->setSink(nullptr);
    facade()->setAccount("9");
    accountReports();
    facade()->onChargeRequest("g", 6, 60);
    facade()->onChargeSuccess();
}

TEST_F(AnalyticsTest, ChargeOrdersCarryTheAccountTimeAndACounter)
{
    facade()->onChargeSuccess(); // no order yet
    EXPECT_TRUE(sink->calls.empty());

    // The account id is unsigned: one above 2^31 is written as it is.
    sdk()->setAccid(4000000000u);
    // As a signed 32-bit number this id would be written as -294967296, and neither pattern below
    // would match.
    facade()->onChargeRequest("60元宝", 6, 60);
    facade()->onChargeRequest("300元宝", 30, 300);
    facade()->onChargeSuccess();
    ASSERT_EQ(sink->calls.size(), 3u);
    // An order id is the account id, at least one further digit, three spaces and the counter. The
    // escaped brackets are literal; the plain ones capture the id for the comparisons below.
    const std::regex first("onChargeRequest\\((4000000000\\d+   1),60元宝,6,CNY,60,渠道SDK\\)");
    const std::regex second("onChargeRequest\\((4000000000\\d+   2),300元宝,30,CNY,300,渠道SDK\\)");
    std::smatch order;
    EXPECT_TRUE(std::regex_match(sink->calls[0], first)) << sink->calls[0];
    ASSERT_TRUE(std::regex_match(sink->calls[1], order, second)) << sink->calls[1];
    // Success is reported for the latest order, the one ending in 2, and not for the first one
    // still open.
    EXPECT_EQ(sink->calls[2], "onChargeSuccess(" + order[1].str() + ")");
    EXPECT_EQ(facade()->getChargeOrderId(), order[1].str());
    EXPECT_LE(facade()->getChargeOrderId().size(), 63u);
}
}
