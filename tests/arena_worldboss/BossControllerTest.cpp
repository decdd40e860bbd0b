#include "BossFixture.h"

#include "BodyWriter.h"
#include "arena/ZRN_FunctionWorldBoss.h"
#include "arena/ZRN_PlayerBattleInfo.h"
#include "arena/ZRN_PreBattleRecord.h"
#include "arena/ZRN_RankBoosReward.h"
#include "arena/ZRN_WolldBossCfg.h"
#include "arena/ZRN_WorldBossSystem.h"
#include "framework/tables/ZRN_RewardData.h"
#include "social/ZRN_MailReward.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::GameFrame;
using Boss = ZRN_FunctionWorldBoss;

namespace
{
// Of the fixed values, the first test reads back 7 as the rank, 1800000100 as the begin time, 1800
// as the interval and 40 as the boss level. Changing one here means changing its expectation
// there.
GameFrame openReply(uint8_t open, uint64_t maxHp, uint8_t buffed = 0, uint16_t buff = 0)
{
    return BodyWriter().u8(open).u64(maxHp).u16(7).u8(buffed).u16(buff).u8(99).u32(1800000100).u16(1800).u16(40).frame(
        Boss::kOpenReply);
}

// The rank is written with 32 bits here, while the rank sync reply further down carries it in 16,
// so the two bodies are not interchangeable.
GameFrame state(uint64_t hp, uint64_t harm, uint32_t rank, uint32_t reborn)
{
    return BodyWriter().u64(hp).u64(harm).u32(rank).u32(reborn).frame(Boss::kState);
}

// Writes a 16-bit count, then a 16-bit item and a 32-bit amount for each pair, then a closing
// 16-bit zero. One pair therefore takes 2 + 6 + 2 = 10 bytes. It returns the body so that a caller
// can go on writing.
BodyWriter& items(BodyWriter& body, std::initializer_list<std::pair<uint16_t, uint32_t>> list)
{
    body.u16(static_cast<uint16_t>(list.size()));
    for (const auto& [item, amount] : list)
        body.u16(item).u32(amount);
    return body.u16(0);
}

// The fixed fields come back in the rankings test as level 33, head 5, not male and title 2. The
// returned body lets a test append a cut entry or surplus bytes right behind a whole one.
BodyWriter& damageEntry(BodyWriter& body, const std::string& name, uint64_t damage)
{
    return body.str(name).u16(33).u32(5).u8(0).u8(2).u64(damage);
}
} // namespace

class BossController : public BossFixture
{
};

TEST_F(BossController, TheOpenReplyAndThePushesKeepTheEventState)
{
    Boss* b = boss();
    ASSERT_NE(b, nullptr);
    // The state comes before the open reply so that 700 hit points are already there when the
    // reply brings a maximum of 5000. An open reply that refilled the boss would show up as 5000.
    deliver(b, state(700, 0, 0, 0));
    deliver(b, openReply(1, 5000, 1, 30));
    EXPECT_TRUE(b->getIsUnderWay());
    EXPECT_TRUE(b->getIsBuffed());
    EXPECT_EQ(b->getBuffNum(), 30u);
    EXPECT_EQ(b->getMaxHp(), 5000u);
    EXPECT_EQ(b->getRank(), 7u);
    EXPECT_EQ(b->getBeginTime(), 1800000100u);
    EXPECT_EQ(b->getInterval(), 1800u);
    EXPECT_EQ(b->getBossLv(), 40u);
    EXPECT_EQ(b->getCurHp(), 700u) << "an open event leaves the hit points";
    EXPECT_TRUE(b->activated());

    deliver(b, state(300, 4200, 3, 1800000200));
    EXPECT_EQ(b->getCurHp(), 300u);
    EXPECT_EQ(b->getCurHarm(), 4200u);
    EXPECT_EQ(b->getCurRank(), 3u);
    EXPECT_EQ(b->getRebornTime(), 1800000200u);
    // From here each push carries one value and must replace just that one: hit points 300 to 120,
    // bonus 30 to 9, current rank 3 to 12. The 44 of the last reply goes to a rank of its own.
    deliver(b, BodyWriter().u64(120).frame(Boss::kHp));
    EXPECT_EQ(b->getCurHp(), 120u);
    deliver(b, BodyWriter().u16(9).frame(Boss::kBuffNum));
    EXPECT_EQ(b->getBuffNum(), 9u);
    deliver(b, BodyWriter().u16(12).frame(Boss::kRankSyncReply));
    EXPECT_EQ(b->getCurRank(), 12u);
    deliver(b, BodyWriter().u16(44).frame(Boss::kMyRankReply));
    EXPECT_EQ(b->getMyRank(), 44u);

    // A feature push of another code reads its code only; code 2 carries the state.
    b->setIsAutoPlay(true);
    // Both this body and the next end in 0, so only the leading code tells them apart: 3 leaves
    // the event under way, 2 closes it.
    deliver(b, BodyWriter().u8(3).u8(0).frame(Boss::kFeatureState));
    EXPECT_TRUE(b->getIsUnderWay());
    EXPECT_TRUE(b->getIsAutoPlay());
    deliver(b, BodyWriter().u8(2).u8(0).frame(Boss::kFeatureState));
    EXPECT_FALSE(b->getIsUnderWay());
    EXPECT_FALSE(b->getIsAutoPlay()) << "nothing fights by itself once the event is closed";
    EXPECT_FALSE(b->activated());
    deliver(b, BodyWriter().u8(2).u8(1).frame(Boss::kFeatureState));
    EXPECT_TRUE(b->getIsUnderWay());

    // Closed: full hit points, and automatic fighting off.
    b->setIsAutoPlay(true);
    // The hit points go from 120 to 9000 here, whereas the open reply at the top, with its flag
    // set, left them at 700.
    deliver(b, openReply(0, 9000));
    EXPECT_FALSE(b->getIsUnderWay());
    EXPECT_EQ(b->getCurHp(), 9000u);
    EXPECT_FALSE(b->getIsAutoPlay());
}

TEST_F(BossController, AnInspireRaisesTheBonusByItsKindOnlyOnSuccess)
{
    struct Case
    {
        uint8_t kind;
        uint8_t result;
        uint16_t buff;
        bool buffed;
    };
    // Kind 2 gives 5, kind 3 gives 30, and the other kinds tried (0, 1 and 7) give 1. Results 2
    // and 4 leave the bonus at 0.
    const Case cases[] = {
        {2, 1, 5, true}, {3, 1, 30, true}, {1, 1, 1, true}, {0, 1, 1, true},
        {7, 1, 1, true}, {2, 2, 0, false}, {3, 4, 0, false},
    };
    Boss* b = boss();
    for (const Case& c : cases)
    {
        // The casts matter: a uint8_t would be streamed as a character, not as a number.
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " result " << int(c.result));
        // Resets the bonus to 0 and unbuffed, so that no case sees what the one before it left.
        deliver(b, openReply(1, 100, 0, 0));
        deliver(b, BodyWriter().u8(c.kind).u8(c.result).frame(Boss::kBuffReply));
        EXPECT_EQ(b->getBuffNum(), c.buff);
        EXPECT_EQ(b->getIsBuffed(), c.buffed);
    }
}

TEST_F(BossController, RewardTablesReplaceTheirEarlierOnesAndLookUpByRank)
{
    Boss* b = boss();
    // Builds a table of the top reward, two rank ranges and the others reward, in that order. Only
    // the end of the second range and the top item vary, which is enough to tell two tables apart.
    const auto table = [](uint16_t lastRank, uint16_t topItem) {
        BodyWriter body;
        items(body, {{topItem, 5}});
        body.u16(2);
        items(body.u16(1).u16(1), {{1003, 3}});
        items(body.u16(2).u16(lastRank), {{1002, 2}, {1001, 1}});
        items(body, {{1001, 1}});
        return body.frame(Boss::kRewardInfoReply);
    };
    deliver(b, table(10, 1003));
    deliver(b, table(100, 1002));
    ASSERT_EQ(b->getRankRewards().size(), 2u) << "a second table replaces the ranges";
    EXPECT_EQ(b->getRankRewards().at(1)->getLastRank(), 100u);
    ASSERT_EQ(b->getTopReward()->getItemList().size(), 1u) << "and the top reward, instead of adding to it";
    EXPECT_EQ(b->getTopReward()->getItemList().at(0)->getValue(), 1002u);
    EXPECT_EQ(b->getOthersReward()->getItemList().size(), 1u);

    EXPECT_EQ(b->getDataByRank(1), b->getRankRewards().at(0)->getReward());
    // Rank 50 lies in 2 to 100 of the second table but outside 2 to 10 of the first, so this also
    // fails if the old ranges are still used.
    EXPECT_EQ(b->getDataByRank(50), b->getRankRewards().at(1)->getReward());
    EXPECT_EQ(b->getDataByRank(999), b->getOthersReward()) << "outside every range: the others reward";
    EXPECT_EQ(b->getDataByRank(0), nullptr) << "not ranked: nothing";
}

TEST_F(BossController, RankingsAndTheLastFightAreReadWhole)
{
    Boss* b = boss();
    BodyWriter list;
    list.u16(3);
    damageEntry(list, "甲", 300);
    damageEntry(list, "乙", 200);
    // An empty name is still a whole entry and must not be taken for the end of the list.
    damageEntry(list, "", 100);
    deliver(b, list.frame(Boss::kCurInfoReply));
    ASSERT_EQ(b->getDamageList().size(), 3u);
    EXPECT_EQ(b->getDamageList().at(0)->getName(), "甲");
    EXPECT_EQ(b->getDamageList().at(0)->getRoleLv(), 33u);
    EXPECT_EQ(b->getDamageList().at(0)->getRoleHead(), 5u);
    EXPECT_FALSE(b->getDamageList().at(0)->getIsMale());
    EXPECT_EQ(b->getDamageList().at(0)->getRoleTitle(), 2u);
    EXPECT_EQ(b->getDamageList().at(2)->getName(), "");
    EXPECT_EQ(b->getDamageList().at(2)->getDamageValue(), 100u);
    // A shorter list replaces it; a cut entry ends it.
    BodyWriter cut;
    cut.u16(2);
    // The count says 2, but the second entry stops after its name and one 16-bit field, so only
    // the first may be kept.
    damageEntry(cut, "丙", 50).str("丁").u16(1);
    deliver(b, cut.frame(Boss::kCurInfoReply));
    ASSERT_EQ(b->getDamageList().size(), 1u);
    EXPECT_EQ(b->getDamageList().at(0)->getName(), "丙");

    BodyWriter last;
    last.u16(4).u16(600).u16(65000).u16(1);
    // The bytes written after the single counted entry must not turn into a second one.
    damageEntry(last, "甲", 900).u16(1).str("x");
    deliver(b, last.frame(Boss::kLastInfoReply));
    EXPECT_EQ(b->getLastFight()->getRank(), 4u);
    EXPECT_EQ(b->getLastFight()->getSeconds(), 600u);
    EXPECT_EQ(b->getLastFight()->getMaxHp(), 65000u);
    ASSERT_EQ(b->getLastFight()->getDamageList().size(), 1u);

    // No last event: the record is emptied and takes all 32 bits of the seconds.
    deliver(b, BodyWriter().u16(9).u32(70000).frame(Boss::kLastInfoEmpty));
    EXPECT_EQ(b->getLastFight()->getRank(), 9u);
    EXPECT_EQ(b->getLastFight()->getSeconds(), 70000u);
    EXPECT_TRUE(b->getLastFight()->getDamageList().size() == 0);

    // The last fight is read again afterwards, so destroying must empty the record and still leave
    // an object to ask.
    b->onDestroy();
    EXPECT_EQ(b->getDamageList().size(), 0u);
    EXPECT_EQ(b->getLastFight()->getRank(), 0u);
}

TEST_F(BossController, ARevivedPlayerMayFightFromTheServerClock)
{
    ASSERT_TRUE(setServerTime(kStart + 50));
    Boss* b = boss();
    b->setRebornTime(kStart + 900);
    deliver(b, BodyWriter().u8(2).frame(Boss::kRebornReply));
    EXPECT_EQ(b->getRebornTime(), kStart + 900) << "a refusal changes nothing";
    deliver(b, BodyWriter().u8(1).frame(Boss::kRebornReply));
    // The server clock may tick once between setting it and handling the reply, hence a range of
    // one second instead of an exact time.
    EXPECT_GE(b->getRebornTime(), kStart + 50);
    EXPECT_LE(b->getRebornTime(), kStart + 51);
}

TEST_F(BossController, LoadingAsksForTheOpenTimeThenTheRewardsAndTheStandInAnswers)
{
    boss()->onLoading();
    // Three ranges can only be there once the reward reply has been read, so both requests have
    // already reached the server when its frames are copied.
    ASSERT_TRUE(waitUntil([&] { return boss()->getRankRewards().size() == 3; }));
    const std::vector<GameFrame> sent = m_server.frames();
    // Other traffic is filtered out; comparing the whole vector then checks the order and that
    // neither request was sent twice.
    std::vector<uint16_t> numbers;
    for (const GameFrame& frame : sent)
        if (frame.number == Boss::kOpenTime || frame.number == Boss::kRewardInfo)
            numbers.push_back(frame.number);
    EXPECT_EQ(numbers, (std::vector<uint16_t>{Boss::kOpenTime, Boss::kRewardInfo}));
    EXPECT_TRUE(boss()->getTopReward()->hasReward());
    EXPECT_EQ(boss()->getDataByRank(5), boss()->getRankRewards().at(2)->getReward());
}

TEST_F(BossController, TheInspireTableReadsItsThreeRowsInKindOrder)
{
    const ZRN_WorldBossSystem* table = ZRN_WorldBossSystem::getInstance();
    ASSERT_EQ(table->getAddBuffCfg().size(), 3u);
    const ZRN_WolldBossCfg* gold = table->getCfgOfKind(2);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getID(), 2u);
    EXPECT_EQ(gold->getCostType(), 2u);
    EXPECT_EQ(gold->getCostValue(), 20u);
    EXPECT_EQ(gold->getRewardType(), 1u);
    EXPECT_EQ(gold->getRewardValue(), 5000u);
    EXPECT_FALSE(gold->getDesCrible().empty());
    // Kinds run from 1 to 3, so 0 and 4 are the nearest values outside on either side.
    EXPECT_EQ(table->getCfgOfKind(0), nullptr);
    EXPECT_EQ(table->getCfgOfKind(4), nullptr);
}
