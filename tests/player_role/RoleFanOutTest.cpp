/*
 * Checks who is told when a role message arrives: the function controllers, the platform SDK and
 * analytics. SetUp registers one listening function that writes what it hears into the journal;
 * each test delivers messages to the record and compares the journal with the recorded calls.
 * Journal and calls add up over a test, so the later counts depend on the earlier deliveries.
 */
#include "BodyWriter.h"
#include "RoleFixture.h"
#include "TestFunction.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using zrntest::BodyWriter;
using zrntest::SamplePlayer;

namespace
{
class RoleFanOut : public RoleFixture
{
protected:
    void SetUp() override
    {
        RoleFixture::SetUp();
        // The listener keeps writing through the journal's address, so it must not be told of
        // anything once the fixture's members are gone.
        ZRN_FunctionManager::getInstance()->pushFunction(new TestFunction(kListener, &journal));
    }

    size_t analyticsCount(const std::string& call) const
    {
        // Matches the whole text of a call, argument included, so a call with another level is not
        // counted.
        return static_cast<size_t>(std::count(analytics->calls.begin(), analytics->calls.end(), call));
    }

    // Stands in front of each journal line, as in "9001:level24".
    static constexpr int kListener = 9001;
    std::vector<std::string> journal;
};

TEST_F(RoleFanOut, EveryLevelPushFansOutOnceAlsoWithoutARiseAndTheFullRecordNever)
{
    deliverRecord(SamplePlayer::first());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(sdk->callsOf("syncGameInfo").empty());

    deliver(role(), 10107, BodyWriter().u16(24).bytes());
    EXPECT_EQ(role()->getLevel(), 24);
    // The 23 was set by the full record above, so the previous level is kept across both kinds of
    // message.
    EXPECT_EQ(role()->getPreLevel(), 23u);
    EXPECT_EQ(journal, (std::vector<std::string>{"9001:level24"}));
    EXPECT_EQ(sdk->callsOf("syncGameInfo"), (std::vector<std::string>{"syncGameInfo(3)"}));
    EXPECT_EQ(analytics->calls.back(), "setLevel(24)");

    // The same level again still fans out.
    deliver(role(), 10107, BodyWriter().u16(24).bytes());
    EXPECT_EQ(journal, (std::vector<std::string>{"9001:level24", "9001:level24"}));
    EXPECT_EQ(sdk->callsOf("syncGameInfo").size(), 2u);
    EXPECT_EQ(analyticsCount("setLevel(24)"), 2u);

    // A full record changes the level quietly.
    SamplePlayer later = SamplePlayer::first();
    later.level = 30;
    deliverRecord(later);
    EXPECT_EQ(role()->getLevel(), 30);
    EXPECT_EQ(role()->getPreLevel(), 24u);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(sdk->callsOf("syncGameInfo").size(), 2u);

    // A push without its level is no level change.
    deliver(role(), 10107, BodyWriter().u8(1).bytes());
    // One byte cannot fill the u16 level, so the message is dropped before the record or the
    // listeners see a change.
    EXPECT_EQ(role()->getLevel(), 30);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(RoleFanOut, VipPushTellsEveryControllerAndNothingElse)
{
    deliver(role(), 10113, BodyWriter().u8(4).bytes());
    EXPECT_EQ(role()->getVipLevel(), 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"9001:vip4"}));
    EXPECT_TRUE(sdk->callsOf("syncGameInfo").empty());

    deliver(role(), 10113, BodyWriter().bytes());
    // An empty body leaves the 4 in place and adds no second journal line.
    EXPECT_EQ(role()->getVipLevel(), 4);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(RoleFanOut, StoreReceiptAnswerKeepsThePaidGoldAndTellsThePlatformWhenWhole)
{
    deliver(role(), 10191, BodyWriter().u8(1).str("tx-778").u32(980).u8(0).bytes());
    // The u32 is the new total and not an amount to add: 980 and later 1010 are stored as they
    // come.
    EXPECT_EQ(role()->getGoldTotalPaid(), 980u);
    EXPECT_EQ(sdk->callsOf("compileTransaction"), (std::vector<std::string>{"compileTransaction(1,tx-778,0)"}));

    // Without its last byte the answer is not passed on.
    deliver(role(), 10191, BodyWriter().u8(1).str("tx-779").u32(1010).bytes());
    // The total stands ahead of the missing byte, so it is stored even though the platform is not
    // told.
    EXPECT_EQ(role()->getGoldTotalPaid(), 1010u);
    EXPECT_EQ(sdk->callsOf("compileTransaction").size(), 1u);
}
}
