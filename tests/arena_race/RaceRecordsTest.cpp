/*
 * Checks the tournament's data without opening windows: how matches, fighters and bracket entries
 * are read from the wire, how a match becomes rounds and a winner, and how the controller keeps
 * its state. The record tests encode a body, place a buffer after the header and let the object
 * read it. The controller tests deliver replies and query the result, building on what earlier
 * deliveries in the same test left behind. The last test also watches the server for state
 * requests.
 */
#include "DailyFixture.h"
#include "RaceBytes.h"

#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceFighter.h"
#include "arena/ZRN_RacePos.h"
#include "arena/ZRN_RaceRecord.h"
#include "arena/ZRN_RaceRecordWithPos.h"
#include "arena/ZRN_RaceRoundRecord.h"
#include "base/RefArray.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"

#include <gtest/gtest.h>

using racebytes::Match;
using zrntest::BodyWriter;
using Race = ZRN_PerfectRaceInterface;

namespace
{
// The body of a frame, positioned at its start.
struct Body
{
    // Encodes the frame and skips the header, because the records' readMsgBuffer expects to start
    // at the first body field.
    explicit Body(const zrntest::GameFrame& frame)
    {
        const zrntest::Bytes wire = frame.encode();
        buffer.setReceivedFrame(wire.data(), wire.size());
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    }
    // Public because the readers take the buffer itself; the tests build a new Body for each
    // object they read.
    ZRN_MsgBuffer buffer;
};

// Returns a record that has been through the wire format. The check inside is an EXPECT because
// gtest's ASSERT macros return without a value and cannot be used in a function that returns one.
engine::RefPtr<ZRN_RaceRecord> readMatch(const Match& m)
{
    BodyWriter body;
    racebytes::match(body, m);
    Body read(body.frame(Race::kNewFight));
    engine::RefPtr<ZRN_RaceRecord> record(ZRN_RaceRecord::create());
    EXPECT_TRUE(record->readMsgBuffer(read.buffer));
    return record;
}
} // namespace

// Adds only the controller lookup; the record tests do without it and use the helpers above.
class RaceRecords : public DailyFixture
{
protected:
    // Null when the registered function is missing or of another type, hence the ASSERT_NE after
    // each call.
    static Race* race()
    {
        return dynamic_cast<Race*>(ZRN_FunctionManager::getInstance()->getFunctionByType(Race::kFunctionType));
    }
};

TEST_F(RaceRecords, AMatchReadsEveryFieldAndExpandsIntoRoundsWithAlternatingSidesAndRunningScores)
{
    // The initializer gives the two names, three uids, role ids 1 and 2, step 3, group 5 and the
    // results. The powers, titles and heads expected below are not part of it.
    engine::RefPtr<ZRN_RaceRecord> record = readMatch({"甲", "乙", {101, 102, 103}, 1, 2, 3, 5, {1, 1, 0}});
    EXPECT_EQ(record->getAtkName(), "甲");
    EXPECT_EQ(record->getDefName(), "乙");
    EXPECT_EQ(record->getRecordUids(), (std::vector<uint64_t>{101, 102, 103}));
    EXPECT_EQ(record->getAtkFightPower(), 1000u);
    EXPECT_EQ(record->getDefFightPower(), 2000u);
    EXPECT_EQ(record->getStep(), 3);
    EXPECT_EQ(record->getGroupId(), 5);
    EXPECT_EQ(record->getAtkTitle(), 2);
    EXPECT_EQ(record->getDefTitle(), 3);
    EXPECT_EQ(record->getAtkHead(), 11u);
    EXPECT_EQ(record->getDefHead(), 12u);

    engine::RefPtr<engine::RefArray> rounds(engine::RefArray::create());
    ASSERT_TRUE(record->resolvRaceRecord(rounds.get()));
    ASSERT_EQ(rounds->count(), 3u);
    struct Row
    {
        const char* atk;
        int atkScore;
        int defScore;
        bool won;
        uint64_t uid;
    };
    // The sides swap every round and a result of 1 means the round's attacker won. With 1, 1, 0: 甲
    // attacks and wins, 1:0; 乙 attacks and wins, which is 1:1 seen from its side; 甲 attacks and
    // loses, 1:2. Scores are always given from the current attacker's side, so they cannot be
    // compared between rows without swapping.
    const Row rows[] = {{"甲", 1, 0, true, 101}, {"乙", 1, 1, true, 102}, {"甲", 1, 2, false, 103}};
    for (size_t i = 0; i < 3; ++i)
    {
        auto* round = dynamic_cast<ZRN_RaceRoundRecord*>(rounds->objectAtIndex(i));
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->getAtkName(), rows[i].atk) << i;
        EXPECT_EQ(round->getAtkScore(), rows[i].atkScore) << i;
        EXPECT_EQ(round->getDefScore(), rows[i].defScore) << i;
        EXPECT_EQ(round->getIsAtkWin(), rows[i].won) << i;
        EXPECT_EQ(round->getRecordUID(), rows[i].uid) << i;
        // The role ids swap along with the names: 1 attacks in the first and third rounds, 2 in
        // the second.
        EXPECT_EQ(round->getAtkRoleId(), i % 2 == 0 ? 1u : 2u) << i;
    }
    // Without an array to fill, the call reports failure.
    EXPECT_FALSE(record->resolvRaceRecord(nullptr));
}

TEST_F(RaceRecords, TheWinnerCountsRoundsBySide)
{
    struct Case
    {
        std::vector<uint8_t> results;
        int winnerWins;
        int loserWins;
        const char* winner;
    };
    // Because the sides alternate, a 1 counts for the match's attacker in rounds 1 and 3 and for
    // its defender in round 2; a 0 counts the other way. So 1, 0, 1 is a clean 3 to 0 for 甲. The
    // first and last cases have fewer results than the three uids, and the missing rounds count
    // for nobody here.
    const Case cases[] = {
        {{1, 1}, 1, 1, "甲"},    // a tie names the attacker
        {{0, 0, 0}, 2, 1, "乙"}, // rounds 1 and 3 to the defender, round 2 lost by it attacking
        {{1, 0, 1}, 3, 0, "甲"},
        {{}, 0, 0, "甲"},
    };
    for (const Case& c : cases)
    {
        Match m;
        m.uids = {1, 2, 3};
        m.results = c.results;
        engine::RefPtr<ZRN_RaceRecord> record = readMatch(m);
        // Starts from -1 because 0 is a valid count; an output left unwritten would otherwise pass
        // the empty case.
        int winnerWins = -1;
        int loserWins = -1;
        std::string winner;
        std::string loser;
        record->getResult(winnerWins, loserWins, winner, loser);
        EXPECT_EQ(winnerWins, c.winnerWins);
        EXPECT_EQ(loserWins, c.loserWins);
        EXPECT_EQ(winner, c.winner);
        std::string name;
        // getName must agree with getResult on the winner, ties and the empty match included.
        record->getName(name, loser);
        EXPECT_EQ(name, c.winner);
    }
    // Fewer results than rounds: the missing ones count as not won by the round's attacker.
    Match few;
    few.uids = {1, 2, 3};
    few.results = {1};
    engine::RefPtr<engine::RefArray> rounds(engine::RefArray::create());
    readMatch(few)->resolvRaceRecord(rounds.get());
    // Rounds are made per uid, not per result, so one result still gives three rounds.
    ASSERT_EQ(rounds->count(), 3u);
    EXPECT_FALSE(dynamic_cast<ZRN_RaceRoundRecord*>(rounds->objectAtIndex(2))->getIsAtkWin());
}

TEST_F(RaceRecords, AShortMessageLeavesDefaultsAndReReadingEmptiesNames)
{
    // Filled first, so that the empty names and lists after the second read prove that old values
    // are replaced.
    engine::RefPtr<ZRN_RaceRecord> record = readMatch({"甲", "乙", {7}, 1, 2, 1, 1, {1}});
    // The body ends after two empty names and a count of zero; the fields that would follow are
    // absent, and the read must still finish.
    Body empty(BodyWriter().str("").str("").u16(0).frame(Race::kNewFight));
    EXPECT_TRUE(record->readMsgBuffer(empty.buffer)) << "records always report success";
    EXPECT_EQ(record->getAtkName(), "") << "an empty name on the wire empties the field";
    EXPECT_TRUE(record->getRecordUids().empty());
    EXPECT_TRUE(record->getResults().empty());

    engine::RefPtr<ZRN_RaceFighter> fighter(ZRN_RaceFighter::create());
    // The power needs 64 bits: 5000000000 does not fit into 32. The level of 33 and the head of 4
    // are placed after it, so a power read too short would also spoil them.
    Body member(BodyWriter().u32(9).str("丙").u64(5000000000ull).u16(33).u8(1).u8(2).u32(4).frame(Race::kFightListReply));
    fighter->readMsgBuffer(member.buffer);
    EXPECT_EQ(fighter->getFightPower(), 5000000000ull);
    EXPECT_EQ(fighter->getRoleLevel(), 33);
    EXPECT_EQ(fighter->getHead(), 4u);

    engine::RefPtr<ZRN_RacePos> entry(ZRN_RacePos::create());
    BodyWriter posBody;
    // Role id 8 and position 12 differ, so swapping the two fields would show.
    Body posRead(racebytes::pos(posBody, 8, "丁", 12).frame(Race::kNewFirst));
    entry->readMsgBuffer(posRead.buffer);
    EXPECT_EQ(entry->getRoleId(), 8u);
    EXPECT_EQ(entry->getRoleName(), "丁");
    EXPECT_EQ(entry->getPos(), 12);
}

TEST_F(RaceRecords, TheStepTableNamesEveryStepAndTheGroupStatusFollowsIt)
{
    EXPECT_EQ(Race::getStatusString(0), "下次报名倒计时:");
    EXPECT_EQ(Race::getStatusString(1), "火热报名中...");
    EXPECT_EQ(Race::getStatusString(7), "预选赛第三场直播中:");
    EXPECT_EQ(Race::getStatusString(18), "四强赛准备:");
    EXPECT_EQ(Race::getStatusString(23), "决赛场直播中:");
    // 24 lies just past the last named step and -1 just before the first; both give the fallback
    // text instead of reading outside the table.
    EXPECT_EQ(Race::getStatusString(24), "未知状态");
    EXPECT_EQ(Race::getStatusString(-1), "未知状态");
    // Of all steps, 19, 21 and 23 alone have a round name; the rest must return an empty string,
    // not the fallback text.
    for (int step = 0; step < Race::kSteps; ++step)
    {
        const std::string round = Race::getMatchRound(step);
        EXPECT_EQ(round, step == 19 ? "四强赛" : step == 21 ? "半决赛" : step == 23 ? "决赛" : "") << step;
    }

    Race* r = race();
    ASSERT_NE(r, nullptr);
    for (int step = 0; step < Race::kSteps; ++step)
    {
        deliver(r, BodyWriter().u8(static_cast<uint8_t>(step)).u32(0).frame(Race::kNewStatus));
        // The status of group 3 through the cycle: 4 up to step 1, when no group is in play; 1
        // from step 2 to 6 while it waits; 2 in step 7, when it fights; 3 afterwards. The group
        // buttons of the main window choose their dialog by this.
        const int expected = step <= 1 ? 4 : step <= 6 ? 1 : step == 7 ? 2 : 3;
        EXPECT_EQ(r->getGroupRaceStatus(3), expected) << "step " << step;
        // A round is live in the odd steps from 3 on; step 1 is odd too, but belongs to the
        // sign-up.
        EXPECT_EQ(r->getIsLiving(), step % 2 == 1 && step > 2) << "step " << step;
        // Groups 0 and 10 do not exist and give 4 whatever the step.
        EXPECT_EQ(r->getGroupRaceStatus(0), 4);
        EXPECT_EQ(r->getGroupRaceStatus(10), 4);
    }
}

TEST_F(RaceRecords, TheStateReplyReplacesTheFinalistsAndCanEmptyTheChampion)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    const auto info = [](const std::string& king, uint8_t group) {
        BodyWriter body;
        // The count of 2 comes before the entries and must match them, or the champion's name
        // would be read from the wrong place.
        body.u8(5).u32(1800000600).u16(3).u8(1).u16(2);
        racebytes::pos(body, 11, "甲", 1);
        racebytes::pos(body, 12, "乙", 2);
        return body.str(king).u8(group).u8(1).frame(Race::kInfoReply);
    };
    deliver(r, info("旧王", 4));
    EXPECT_EQ(r->getStep(), 5);
    EXPECT_EQ(r->getTimeStap(), 1800000600u);
    EXPECT_EQ(r->getSessionId(), 3);
    EXPECT_TRUE(r->getIsSign());
    EXPECT_EQ(r->getFinalPlayers().size(), 2u);
    EXPECT_EQ(r->getKingName(), "旧王");
    EXPECT_EQ(r->getGroupId(), 4);
    EXPECT_EQ(r->getAutoSign(), 1);
    EXPECT_TRUE(r->getInfoReceived());
    // The same two finalists arrive again; adding them to the old list would give four.
    deliver(r, info("", 4));
    EXPECT_EQ(r->getKingName(), "") << "a new cycle without a champion clears the old one";
    EXPECT_EQ(r->getFinalPlayers().size(), 2u) << "the list is emptied before each reply";

    // A newer entry of a position replaces the old one.
    BodyWriter newer;
    // Position 2 was held by role 12. The entry is replaced, so the count stays 2.
    deliver(r, racebytes::pos(newer, 99, "丙", 2).frame(Race::kNewFirst));
    ASSERT_EQ(r->getFinalPlayers().size(), 2u);
    EXPECT_EQ(r->queryFinalPlayerByPos(2)->getRoleId(), 99u);
    BodyWriter fresh;
    deliver(r, racebytes::pos(fresh, 50, "丁", 9).frame(Race::kNewFirst));
    EXPECT_EQ(r->getFinalPlayers().size(), 3u);
    // The second argument is the highest position searched: role 50 stands at 9, so it is missed
    // with 8 and found with 15.
    EXPECT_EQ(r->queryFinalPlayerByRoleID(50, 8), nullptr) << "position 9 lies above the maximum";
    EXPECT_NE(r->queryFinalPlayerByRoleID(50, 15), nullptr);

    // Group lists: only groups 1 to 8.
    for (uint8_t group : {0, 9})
        deliver(r, BodyWriter().u8(group).u16(1).u32(1).str("x").u64(1).u16(1).u8(1).u8(0).u32(0).frame(Race::kFightListReply));
    engine::RefVector<ZRN_RaceFighter> list;
    // The entries sent for groups 0 and 9 must not end up under any index, and groups without a
    // reply must report that they have no list.
    for (int g = 0; g <= 9; ++g)
        EXPECT_FALSE(r->queryFightPlayerListByGroupId(g, list)) << g;
    deliver(r, BodyWriter().u8(4).u16(1).u32(1).str("x").u64(1).u16(1).u8(1).u8(0).u32(0).frame(Race::kFightListReply));
    EXPECT_TRUE(r->queryFightPlayerListByGroupId(4, list));

    // Automatic sign-up replies.
    deliver(r, BodyWriter().u8(3).frame(Race::kAutoUnsignReply));
    // Automatic sign-up was switched on by the state reply. The refusal with code 3 keeps it, and
    // code 0 then clears it.
    EXPECT_EQ(r->getAutoSign(), 1);
    deliver(r, BodyWriter().u8(0).frame(Race::kAutoUnsignReply));
    EXPECT_EQ(r->getAutoSign(), 0);
    deliver(r, BodyWriter().u8(0).frame(Race::kIsOpenReply));
    EXPECT_EQ(r->getCanEnter(), 0);
    EXPECT_FALSE(Race::send_race_auto_sign()) << "automatic sign-up sends nothing";
}

TEST_F(RaceRecords, ANewStepAsksForTheStateOnlyWhenTheChampionOrTheFinalistsChange)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    // Steps 20 and 22 follow the live rounds 19 and 21, and 0 starts the cycle again; these three
    // ask for the state. 18 and 21 are the counterexamples.
    for (uint8_t step : {18, 20, 21, 22, 0})
    {
        // Taken anew for each step, since earlier steps in the loop may already have added
        // requests.
        const size_t before = m_server.framesOf(Race::kInfo).size();
        deliver(r, BodyWriter().u8(step).u32(5).frame(Race::kNewStatus));
        const bool asks = step == 0 || step == 20 || step == 22;
        if (asks)
            EXPECT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kInfo).size() > before; })) << int(step);
        else
        {
            // A request asked for after this one would arrive first if this push had sent one.
            const size_t opens = m_server.framesOf(Race::kIsOpen).size();
            Race::send_race_is_open();
            ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kIsOpen).size() > opens; }));
            EXPECT_EQ(m_server.framesOf(Race::kInfo).size(), before) << int(step);
        }
    }
}
