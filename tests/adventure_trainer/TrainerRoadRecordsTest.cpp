/*
 * Checks the stage table and the road controller's state by delivering single frames and reading
 * the controller afterwards. Road info replaces the state, an opponent push adds a holder, and
 * fight, box and reset replies move the stage, status, extra id and resets on. The last test goes
 * through the server instead, because a reset has to send a new request and wait for its answer.
 */
#include "TrainerRoadFixture.h"

#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "adventure/ZRN_Road_HeadList.h"
#include "adventure/ZRN_TrainerRoadConfigure.h"

#include <gtest/gtest.h>

using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace
{
using TrainerRoadRecords = TrainerRoadFixture;

// Copies the holders into plain pairs in list order, so a single comparison covers their number,
// order, names and partners.
std::vector<std::pair<std::string, uint16_t>> holdersOf(const ZRN_FunctionTrainerRoad* road)
{
    std::vector<std::pair<std::string, uint16_t>> holders;
    for (const ZRN_Road_HeadList* holder : road->getHeadList())
        holders.emplace_back(holder->getName(), holder->getPartnerId());
    return holders;
}

// Looks stages up by position, by id and by successor, including ids the table does not have.
TEST_F(TrainerRoadRecords, TheStageTableReadsItsPagesInOrderWithTheirBoxes)
{
    const ZRN_TrainerRoadConfigure* table = ZRN_TrainerRoadConfigure::getInstance();
    ASSERT_EQ(table->getDungeons().size(), 15u);
    ASSERT_EQ(table->getBox().size(), 15u);
    const ZRN_TrainerRoadDungeon* first = table->getDungeons().front();
    EXPECT_EQ(first->getId(), ZRN_TrainerRoadConfigure::kFirstStage);
    EXPECT_EQ(first->getName(), "解剑岩");
    EXPECT_EQ(first->getHid(), "1");
    EXPECT_EQ(first->getMonsterByPos(0), 1002u);
    EXPECT_EQ(first->getMonsterByPos(2), 0u);
    // Position 2 lies within the team and is empty, while 6 is past the last index, 5; both read
    // as 0.
    EXPECT_EQ(first->getMonsterByPos(6), 0u) << "beyond the six positions";
    EXPECT_FLOAT_EQ(first->getLocation().x, 160.f);
    EXPECT_FLOAT_EQ(first->getLocation().y, 200.f);
    // The second page's stages follow the first page's.
    EXPECT_EQ(table->getDungeons().at(5)->getId(), 3006u);
    // Boxes run parallel to the stages: index 5 holds stage 3006 and the box of the sixth stage.
    EXPECT_EQ(table->getBox().at(5)->getName(), "第6关宝箱");
    EXPECT_EQ(table->getBox().front()->getId(), 2401u);
    EXPECT_EQ(table->getBox().front()->getOpenID(), 2402u);

    EXPECT_EQ(table->getNextDungeonId(3001), 3002u);
    EXPECT_EQ(table->getNextDungeonId(3005), 3006u) << "across pages";
    // Zero means no next stage, for the last stage as well as for an unknown id.
    EXPECT_EQ(table->getNextDungeonId(3015), 0u) << "the last stage";
    EXPECT_EQ(table->getNextDungeonId(9999), 0u);
    // The lookup returns the table's own entry and not a copy.
    EXPECT_EQ(table->getDungeonData(3003), table->getDungeons().at(2));
    EXPECT_EQ(table->getDungeonData(1), nullptr);
}

TEST_F(TrainerRoadRecords, RoadInfoReplacesTheStateAndTheHolders)
{
    EXPECT_EQ(m_pRoad->getCurID(), 0u);
    EXPECT_TRUE(m_pRoad->getHeadList().empty());
    // The holder with an empty name and partner 0 must keep its place, since holders are looked up
    // by index.
    deliver(m_pRoad, roadInfo(2, 3003, 1, 4, {{"白衣剑客", 1002}, {"", 0}, {"峨眉女侠", 1005}}));
    EXPECT_EQ(m_pRoad->getResetTimes(), 2u);
    EXPECT_EQ(m_pRoad->getCurID(), 3003u);
    EXPECT_EQ(m_pRoad->getStatus(), 1u);
    EXPECT_EQ(m_pRoad->getExtID(), 4u);
    EXPECT_EQ(holdersOf(m_pRoad), (std::vector<std::pair<std::string, uint16_t>>{{"白衣剑客", 1002}, {"", 0}, {"峨眉女侠", 1005}}));
    // Three holders fill the indexes 0 to 2, so index 3 is the first one past the end.
    EXPECT_EQ(m_pRoad->getHeadByIndex(3), nullptr);
    EXPECT_TRUE(m_pRoad->activated()) << "a won stage's box waits";

    deliver(m_pRoad, roadInfo(0, 3001, 0, 0, {{"青城弟子", 1003}}));
    // One holder remains out of the earlier three: the list is replaced, not extended.
    EXPECT_EQ(holdersOf(m_pRoad), (std::vector<std::pair<std::string, uint16_t>>{{"青城弟子", 1003}}));
    // Status 0 means the stage is not won yet, so no box is waiting.
    EXPECT_FALSE(m_pRoad->activated());
}

// Sends four opponent pushes in a row to one controller. The same record is overwritten by each of
// them, while the holder list grows by one each time.
TEST_F(TrainerRoadRecords, EachOpponentIsReadWholeAndAddsItsHolder)
{
    // The record is fetched once and read again after later pushes, so it has to stay the same
    // object.
    const ZRN_TrainerRoadFightInfo* record = m_pRoad->getFightInfo();
    ASSERT_NE(record, nullptr);
    // Position 2 twice: the first partner stays; position 1 holds nobody.
    deliver(m_pRoad, opponent({1, 600001, 7, "白衣剑客", 5200, {{3, 1004}, {1, 0}, {2, 1005}, {2, 1006}}}));
    EXPECT_EQ(record->getResult(), 1u);
    EXPECT_EQ(record->getTargetRoleID(), 600001u);
    EXPECT_EQ(record->getTargetHead(), 7u);
    EXPECT_EQ(record->getTargetRoleName(), "白衣剑客");
    EXPECT_EQ(record->getFightPower(), 5200u);
    // The team comes back ordered by position although it was sent as 3, 1, 2, 2.
    EXPECT_EQ(record->getPosVector(), (ZRN_TrainerRoadFightInfo::Team{{1, 0}, {2, 1005}, {3, 1004}}));
    // Position 1 comes first but holds partner 0, so it is skipped and position 2 supplies 1005.
    EXPECT_EQ(record->getFirstRoleID(), 1005u);

    // A player with an empty name and no team: nothing of the one before is kept.
    deliver(m_pRoad, opponent({1, 600002, 0, "", 4100, {}}));
    EXPECT_EQ(record->getTargetRoleName(), "");
    EXPECT_TRUE(record->getPosVector().empty());
    EXPECT_EQ(record->getFirstRoleID(), 0u);
    EXPECT_EQ(record->getFightPower(), 4100u);

    // No player: the stage's own team.
    deliver(m_pRoad, opponent({0, 0, 0, "", 0, {}}));
    // Cut after the role id: the rest reads as empty.
    deliver(m_pRoad, GameFrame{ZRN_FunctionTrainerRoad::kOpponentPush, 0, BodyWriter().u8(1).u32(9).bytes()});
    // The fields before the cut are kept, and the later ones must not show values from an earlier
    // push.
    EXPECT_EQ(record->getTargetRoleID(), 9u);
    EXPECT_EQ(record->getTargetRoleName(), "");
    EXPECT_EQ(record->getFightPower(), 0u);

    // One holder per push, in order. The push with result 0 is listed under a fixed name for a
    // mysterious player, while the player with an empty name and the cut frame keep an empty one.
    EXPECT_EQ(holdersOf(m_pRoad), (std::vector<std::pair<std::string, uint16_t>>{
                                      {"白衣剑客", 1005}, {"", 0}, {"神秘玩家", 0}, {"", 0}}));
}

// One reply applied to a known state.
struct Transition
{
    const char* name;
    GameFrame start;
    GameFrame reply;
    // These four are the values expected after the reply, not the ones the start frame sets.
    uint16_t stage;
    uint8_t status;
    uint8_t ext;
    uint8_t resets;
};

// Takes the number as an int, so the controller's reply constants can be passed as they are and
// are narrowed here to the frame's 16 bits.
GameFrame frameOf(int number, const BodyWriter& body)
{
    return body.frame(static_cast<uint16_t>(number));
}

// Runs the replies through one table, so the effect of a success can be compared with that of a
// refusal for the same kind of reply.
TEST_F(TrainerRoadRecords, RepliesMoveTheRoadOn)
{
    using R = ZRN_FunctionTrainerRoad;
    // A reply starts with its result, and in these cases 0 is success and other values leave the
    // state alone. A fight then carries won and revealed flags: won sets status 1, and revealed
    // sets the extra id. An opened box moves 3005 to 3006 with status 0; without a next stage the
    // id stays and the status becomes 2. A reset returns to 3001 and takes one reset, from 2 to 1.
    const Transition cases[] = {
        {"won fight", roadInfo(2, 3002, 0, 0), frameOf(R::kFightReply, BodyWriter().u8(0).u8(1).u8(0).u16(0)), 3002, 1, 0, 2},
        {"lost fight revealing the mysterious stage", roadInfo(2, 3002, 0, 0),
         frameOf(R::kFightReply, BodyWriter().u8(0).u8(0).u8(1).u16(0)), 3002, 0, 1, 2},
        {"refused fight", roadInfo(2, 3002, 0, 3), frameOf(R::kFightReply, BodyWriter().u8(2)), 3002, 0, 3, 2},
        {"won mysterious fight", roadInfo(2, 3002, 1, 3), frameOf(R::kExtFightReply, BodyWriter().u8(0).u8(1).u16(0)), 3002, 1, 0, 2},
        {"lost mysterious fight", roadInfo(2, 3002, 1, 3), frameOf(R::kExtFightReply, BodyWriter().u8(0).u8(0).u16(0)), 3002, 1, 3, 2},
        {"opened box", roadInfo(2, 3005, 1, 0), frameOf(R::kBoxReply, BodyWriter().u8(0).u16(0)), 3006, 0, 0, 2},
        {"opened box with rewards", roadInfo(2, 3001, 1, 0),
         frameOf(R::kBoxReply, BodyWriter().u8(0).u16(1).u32(100).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0)), 3002, 0, 0, 2},
        {"box after the last stage", roadInfo(2, 3015, 1, 0), frameOf(R::kBoxReply, BodyWriter().u8(0).u16(0)), 3015, 2, 0, 2},
        {"box of an unknown stage", roadInfo(2, 9999, 1, 0), frameOf(R::kBoxReply, BodyWriter().u8(0).u16(0)), 9999, 2, 0, 2},
        {"refused box", roadInfo(2, 3005, 1, 0), frameOf(R::kBoxReply, BodyWriter().u8(2).u16(0)), 3005, 1, 0, 2},
        {"reset", roadInfo(2, 3009, 2, 5), frameOf(R::kResetReply, BodyWriter().u8(0)), 3001, 0, 0, 1},
        {"refused reset", roadInfo(0, 3009, 2, 5), frameOf(R::kResetReply, BodyWriter().u8(1)), 3009, 2, 5, 0},
        {"empty reply", roadInfo(1, 3004, 0, 0), frameOf(R::kFightReply, BodyWriter()), 3004, 0, 0, 1},
    };
    for (const Transition& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Road info sets all four values, so a case does not depend on what the one before it left
        // behind.
        deliver(m_pRoad, c.start);
        deliver(m_pRoad, c.reply);
        EXPECT_EQ(m_pRoad->getCurID(), c.stage);
        EXPECT_EQ(m_pRoad->getStatus(), c.status);
        EXPECT_EQ(m_pRoad->getExtID(), c.ext);
        EXPECT_EQ(m_pRoad->getResetTimes(), c.resets);
    }
}

// Runs the full round trip: load, reset, the second road request, and finally a new day that asks
// a third time.
TEST_F(TrainerRoadRecords, ASuccessfulResetClearsTheHoldersAndAsksForTheRoadAgain)
{
    ASSERT_TRUE(loadRoad());
    // The exact count matters, since the later steps expect the total to rise to 2 and then to 3.
    EXPECT_EQ(m_server.framesOf(ZRN_FunctionTrainerRoad::kInfoRequest).size(), 1u);
    // The stand-in's first stage is held by a player, pushed after the road.
    ASSERT_EQ(m_pRoad->getHeadList().size(), 1u);
    EXPECT_EQ(m_pRoad->getHeadByIndex(0)->getName(), m_pRoad->getFightInfo()->getTargetRoleName());

    // A held holder from elsewhere on the road, then the reset.
    deliver(m_pRoad, opponent({1, 1, 0, "旧对手", 10, {{1, 1002}}}));
    // A second holder makes the clearing visible; with one alone, the list would have the same
    // size before and after the reset.
    ASSERT_EQ(m_pRoad->getHeadList().size(), 2u);
    m_pRoad->send_road_reset();
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(ZRN_FunctionTrainerRoad::kInfoRequest).size() == 2; }))
        << "the road is asked for again";
    // Waits for both values: the resets drop with the reply, but the single holder arrives later
    // with the new road.
    ASSERT_TRUE(waitUntil([&] { return m_pRoad->getResetTimes() == 1 && m_pRoad->getHeadList().size() == 1; }));
    // One holder could also be the old one left over, so its name has to differ.
    EXPECT_NE(m_pRoad->getHeadByIndex(0)->getName(), "旧对手");
    EXPECT_EQ(m_pRoad->getCurID(), ZRN_TrainerRoadConfigure::kFirstStage);
    // The server counts its resets by itself and must agree with the client.
    EXPECT_EQ(m_road->resetsLeft(), 1u);

    // A new day asks again too.
    m_pRoad->onDayPassed();
    EXPECT_TRUE(waitUntil([&] { return m_server.framesOf(ZRN_FunctionTrainerRoad::kInfoRequest).size() == 3; }));
}
} // namespace
