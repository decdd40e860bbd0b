#include "CampaignFixture.h"

#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_BattleProgress.h"
#include "adventure/ZRN_DungeonData.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "shops/ZRN_RechargeSystem.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace
{
using CampaignRecords = CampaignFixture;

TEST_F(CampaignRecords, LoadingAsksForProgressAndCostsAndTheChapterRequestsCarryTheirBodies)
{
    m_pCampaign->onLoading();
    ASSERT_TRUE(m_server.waitForFrame(10201, std::chrono::seconds(5)).has_value());
    ASSERT_TRUE(m_server.waitForFrame(10223, std::chrono::seconds(5)).has_value());
    m_pCampaign->SendBattleInfo(2, 201);
    m_pCampaign->SendBattleChanllenge(1, 100103);
    m_pCampaign->SendBattlePerfectReward(102, 12);
    m_pCampaign->SendBattleDungeonRaids(100102, 10);
    m_pCampaign->send_dungeon_reset(100104);
    // Waits up to five seconds for the frame. One that never comes gives empty bytes, which match
    // none of the expected bodies, so the check fails without reading an empty optional.
    const auto body = [&](uint16_t number) {
        const auto frame = m_server.waitForFrame(number, std::chrono::seconds(5));
        return frame ? frame->body : zrntest::Bytes();
    };
    // Field widths count as much as values here: the chest's star count goes out as one byte, the
    // sweep's round count as two.
    EXPECT_EQ(body(10203), BodyWriter().u8(2).u32(201).bytes());
    EXPECT_EQ(body(10206), BodyWriter().u8(1).u32(100103).bytes());
    EXPECT_EQ(body(10208), BodyWriter().u32(102).u8(12).bytes());
    EXPECT_EQ(body(10214), BodyWriter().u32(100102).u16(10).bytes());
    EXPECT_EQ(body(10221), BodyWriter().u32(100104).bytes());
    // Sending the sweep stores its dungeon, the only link between the later reply and the record
    // it changes.
    EXPECT_EQ(m_pCampaign->getLastSweepDungeon(), 100102u);
    // The stand-in answered the loading with its sample progress and costs.
    ASSERT_TRUE(waitUntil([&] { return m_pCampaign->getBattleProgress(1) && m_pCampaign->getResetCosts().size() == 3; }));
    EXPECT_EQ(m_pCampaign->getBattleProgress(1)->getDungeonID(), 100101u);
    EXPECT_EQ(m_pCampaign->getDungeonResetTimesByIndex(1), 50);
    // Three costs are loaded, so 3 is the first index past the end; it gives -1, as a negative
    // index does.
    EXPECT_EQ(m_pCampaign->getDungeonResetTimesByIndex(3), -1);
    EXPECT_EQ(m_pCampaign->getDungeonResetTimesByIndex(-1), -1);
}

TEST_F(CampaignRecords, ProgressRepliesResetTheirModesKeepTheOthersAndReplaceThePerfectList)
{
    // Each mode lists mode, current dungeon, current chapter and dungeon count; the second list
    // holds the chapters passed perfectly.
    deliver(m_pCampaign, progress({{1, 100102, 101, 4}, {2, 200101, 201, 2}}, {101}));
    // The dungeon entry reads id, attempts left, best stars, resets: 100101 has 9 attempts, 3
    // stars and 1 reset.
    deliver(m_pCampaign, chapterDetail(1, 101, 1, {{100101, 9, 3, 1}}, 4));
    ZRN_BattleProgress* normal = m_pCampaign->getBattleProgress(1);
    ASSERT_NE(normal, nullptr);
    ZRN_BattleChpterInfo* chapter = normal->queryBattleChapterInfoByChapterID(101);
    EXPECT_FALSE(chapter->isStale());
    EXPECT_EQ(chapter->getBattleStar(), 3);
    // Three stars for each of the chapter's 4 dungeons: 4 * 3 = 12, though only one dungeon has a
    // record.
    EXPECT_EQ(chapter->getBattleMaxStar(), 12);

    // Only the normal mode this time: it is re-read, its chapter kept but stale.
    deliver(m_pCampaign, progress({{1, 100103, 101, 5}}, {102, 103}));
    // The mode's object is updated in place, so pointers taken before the reply, such as normal
    // and chapter, still serve afterwards.
    EXPECT_EQ(normal, m_pCampaign->getBattleProgress(1));
    EXPECT_EQ(normal->getDungeonID(), 100103u);
    EXPECT_EQ(normal->getDungeonCount(), 5u);
    EXPECT_TRUE(chapter->isStale());
    EXPECT_EQ(chapter->getDungeons().size(), 1u);
    ASSERT_NE(m_pCampaign->getBattleProgress(2), nullptr);
    EXPECT_EQ(m_pCampaign->getBattleProgress(2)->getDungeonID(), 200101u);
    // The perfect list is replaced, not merged: 101 from the first reply is gone.
    EXPECT_EQ(m_pCampaign->getPerfectPassChapters(), (std::vector<uint32_t>{102, 103}));
    EXPECT_EQ(m_pCampaign->getProgressList().size(), 2u);

    // A chapter detail of a mode without progress is ignored.
    deliver(m_pCampaign, chapterDetail(3, 301, 0, {{300101, 1, 1, 0}}, 1));
    EXPECT_EQ(m_pCampaign->getBattleProgress(3), nullptr);
}

TEST_F(CampaignRecords, LookupsCreateChapterRecordsButNeverDungeonRecords)
{
    // The last two digits drop out and the leading digit becomes the hundreds: 200305 gives 2 *
    // 100 + 3 = 203.
    EXPECT_EQ(ZRN_FunctionAbsolved::getChapterIDByDungeonId(200305), 203);
    EXPECT_EQ(ZRN_FunctionAbsolved::getChapterIDByDungeonId(100101), 101);
    EXPECT_EQ(ZRN_FunctionAbsolved::getTypeByChapterID(203), 2);
    EXPECT_EQ(m_pCampaign->queryDungeonByID(100101), nullptr) << "no progress yet";

    deliver(m_pCampaign, progress({{1, 100101, 101, 7}}));
    ZRN_BattleProgress* normal = m_pCampaign->getBattleProgress(1);
    // Returns null, yet leaves a side effect: the search creates the record of chapter 102, which
    // the next lines find in the list.
    EXPECT_EQ(m_pCampaign->queryDungeonByID(100201), nullptr);
    ASSERT_EQ(normal->getChapters().size(), 1u);
    ZRN_BattleChpterInfo* created = normal->getChapters().at(0);
    EXPECT_EQ(created->getChapterID(), 102u);
    // The progress reply gave 7 dungeons, so 7 * 3 = 21.
    EXPECT_EQ(created->getBattleMaxStar(), 21) << "the progress's count until the detail arrives";
    EXPECT_EQ(created->getRequestVipLevel(), -1);
    EXPECT_TRUE(created->getDungeons().empty());
}

TEST_F(CampaignRecords, SweepAndResetRepliesChangeOnlyTheirDungeon)
{
    deliver(m_pCampaign, progress({{1, 100104, 101, 4}}));
    deliver(m_pCampaign, chapterDetail(1, 101, 0, {{100101, 2, 3, 1}, {100102, 5, 3, 1}}, 4));
    ZRN_Dungeon* first = m_pCampaign->queryDungeonByID(100101);
    ASSERT_NE(first, nullptr);

    // More rounds than attempts left stop at 0.
    m_pCampaign->SendBattleDungeonRaids(100101, 10);
    // The body is a result code and the rounds swept. Three rounds against 2 attempts left must
    // stop at 0; a plain unsigned subtraction would wrap to a huge count.
    deliver(m_pCampaign, BodyWriter().u8(1).u8(3).frame(10215));
    EXPECT_EQ(first->getLeftTimes(), 0u);
    deliver(m_pCampaign, BodyWriter().u8(2).u8(3).frame(10215));
    EXPECT_EQ(first->getLeftTimes(), 0u);

    // After result 1 come the dungeon, its new attempts and its new reset count, so the record
    // takes 10 and 0 in place of 0 and 1.
    deliver(m_pCampaign, BodyWriter().u8(1).u32(100101).u16(10).u8(0).frame(10222));
    EXPECT_EQ(first->getLeftTimes(), 10u);
    EXPECT_EQ(first->getDungeonResetTimes(), 0u);
    // Result 3 carries the same fields, but they must not be applied: the dungeon keeps its 5
    // attempts, not the 10 in the body.
    deliver(m_pCampaign, BodyWriter().u8(3).u32(100102).u16(10).u8(0).frame(10222));
    EXPECT_EQ(m_pCampaign->queryDungeonByID(100102)->getLeftTimes(), 5u) << "a refused reset changes nothing";
}

TEST_F(CampaignRecords, RedDotsUseEachChestsConfiguredThreshold)
{
    // Chapter 101's chests ask for 3, 6 and 12 stars.
    deliver(m_pCampaign, progress({{1, 100103, 101, 4}, {2, 200101, 201, 2}}));
    // Two stars, one short of the first chest's 3.
    deliver(m_pCampaign, chapterDetail(1, 101, 0, {{100101, 9, 2, 1}}, 4));
    EXPECT_FALSE(m_pCampaign->haveRewardUnGet(0));
    deliver(m_pCampaign, chapterDetail(1, 101, 0, {{100101, 9, 3, 1}}, 4));
    EXPECT_TRUE(m_pCampaign->haveRewardUnGet(0));
    // The index counts from 0, so 1 asks about mode 2, which has progress but no chapter detail
    // and so no stars to claim with.
    EXPECT_FALSE(m_pCampaign->haveRewardUnGet(1));
    EXPECT_TRUE(m_pCampaign->haveRewardUnGet(-1));
    EXPECT_TRUE(m_pCampaign->haveRewardUnGet(7)) << "out of range asks every mode";
    // The chest byte is a bit mask: 1 marks the first chest claimed. The next chest needs 6 stars
    // and the chapter has 3, so no dot is left.
    deliver(m_pCampaign, chapterDetail(1, 101, 1, {{100101, 9, 3, 1}}, 4));
    EXPECT_FALSE(m_pCampaign->haveRewardUnGet(-1)) << "the first chest is claimed";
}

TEST_F(CampaignRecords, ShippedChaptersAndTheirLookups)
{
    ZRN_AdvantureConfigure* table = ZRN_AdvantureConfigure::getInstance();
    ASSERT_EQ(table->getChapterListByType(0).size(), 3u);
    ASSERT_EQ(table->getChapterListByType(1).size(), 1u);
    // Compares addresses: an unknown type gets the very list of type 0, not a copy or an empty
    // one.
    EXPECT_EQ(&table->getChapterListByType(5), &table->getChapterListByType(0));
    // The second argument limits the search to one mode. Chapter 201 belongs to mode 2, so it is
    // found only when the mode is left out or fits.
    EXPECT_EQ(table->getChapterDataById(201, 1), nullptr);
    ASSERT_NE(table->getChapterDataById(201), nullptr);
    EXPECT_EQ(table->getChapterDataById(201, 3), nullptr);

    auto chapter = table->getChapterDataById(101, 1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getType(), 1);
    EXPECT_EQ(chapter->getChapterRewardByIndex(-1), nullptr);
    EXPECT_EQ(chapter->getChapterRewardByIndex(3), nullptr);
    EXPECT_EQ(chapter->getChapterRewardByIndex(2)->getStars(), 12);
    EXPECT_EQ(chapter->getDotPos(), engine::Vec2(540, 130));
    // Has to run before getDungeons(), which reads the chapter's dungeon file on first use;
    // checkDungeonExist() alone does not load it.
    EXPECT_FALSE(chapter->checkDungeonExist(100101)) << "the file is not read yet";
    ASSERT_EQ(chapter->getDungeons().size(), 4u);
    EXPECT_TRUE(chapter->checkDungeonExist(100101));
    auto first = chapter->getDungeonById(100101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "山门");
    EXPECT_EQ(first->m_vDropItems, (std::vector<uint16_t>{1101, 1201}));
    EXPECT_EQ(first->getNormalDungeonId(), 100101u);
    auto hard = table->getChapterDataById(201)->getDungeonById(200102);
    ASSERT_NE(hard, nullptr);
    EXPECT_FALSE(hard->isNormalDungeon());
    // A hard dungeon maps to its normal twin by the leading digit: 200102 gives 100102. A normal
    // dungeon maps to itself.
    EXPECT_EQ(hard->getNormalDungeonId(), 100102u);
    EXPECT_TRUE(table->getChapterDataById(103)->getDungeons().empty()) << "chapter 103 has no file";

    struct Case
    {
        const char* text;
        engine::Vec2 expected;
    };
    // Exactly two parts around one comma make a position; one part or three give the zero vector.
    // An empty part counts as 0, so "3," is (3, 0), and spaces around the numbers are ignored.
    for (const Case& c : {Case{"12.5,30", {12.5f, 30.f}}, Case{"1,2,3", {}}, Case{"7", {}}, Case{"", {}},
                          Case{"3,", {3.f, 0.f}}, Case{",5", {0.f, 5.f}}, Case{" 4.5 , 6", {4.5f, 6.f}}})
        EXPECT_EQ(ZRN_DungeonData::readPosition(c.text), c.expected) << c.text;
    EXPECT_EQ(ZRN_DungeonData::readPosition(nullptr), engine::Vec2());
}
TEST_F(CampaignRecords, TheVipTableGivesEachLevelsRowAndNoneForAnUnknownLevel)
{
    ZRN_RechargeSystem* recharge = ZRN_RechargeSystem::getInstance();
    ASSERT_EQ(recharge->getRows().size(), 13u);
    ASSERT_NE(recharge->getMaxVipConfig(), nullptr);
    EXPECT_EQ(recharge->getMaxVipConfig()->getLevel(), 12);
    EXPECT_EQ(recharge->getMaxVipConfig()->getAdventureResetTimes(), 8);
    // The highest row is level 12, so 13 is the first level past the table and gives null, not the
    // top row.
    EXPECT_EQ(recharge->getVipConfig(13), nullptr);
    // The current row follows the player's VIP level, so the level is pushed before the row is
    // asked for.
    pushRoleVip(5);
    ASSERT_NE(recharge->getCurrentConfig(), nullptr);
    EXPECT_EQ(recharge->getCurrentConfig()->getUpPay(), 5000u);
    EXPECT_EQ(recharge->getCurrentConfig()->getArenaTimesMax(), 7);
}
} // namespace
