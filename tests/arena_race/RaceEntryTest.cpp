/*
 * Walks through entering the tournament: the entry click, the sign-up window, the entrance, the
 * final matches and the list rows. Hand-built reply frames go through deliver to the controller, a
 * window or the entrance, and the test then reads labels, visibility or stored state. Outgoing
 * requests are checked at m_server: a test notes how many frames of a message exist, acts, and
 * waits for the count to grow. Where a window draws from the controller's state, the controller
 * gets the reply first and the window second.
 */
#include "DailyFixture.h"
#include "PopUps.h"
#include "RaceBytes.h"

#include "arena/ZRN_LayerGroupHistoryRecord.h"
#include "arena/ZRN_LayerPerfectRaceApply.h"
#include "arena/ZRN_LayerPerfectRaceMain.h"
#include "arena/ZRN_LayerSelfRaceRecord.h"
#include "arena/ZRN_NodeFinalRecordLive.h"
#include "arena/ZRN_NodeGroupRecordLive.h"
#include "arena/ZRN_NodePerfectRacePlayer.h"
#include "arena/ZRN_NodePerfectRaceRround.h"
#include "arena/ZRN_PerfectRaceEntrance.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceFighter.h"
#include "arena/ZRN_RaceRecord.h"
#include "arena/ZRN_RaceRoundRecord.h"
#include "base/RefArray.h"
#include "base/RefString.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

using racebytes::Match;
using zrntest::BodyWriter;
using Race = ZRN_PerfectRaceInterface;

// Supplies the controller lookup and two builders, one for the state reply and one for a parsed
// match. The builders are static and keep nothing between calls, so each test sets the state it
// needs.
class RaceEntry : public DailyFixture
{
protected:
    // The cast yields null when nothing of this type is registered under the function type, so the
    // tests assert the result before using it.
    static Race* race()
    {
        return dynamic_cast<Race*>(ZRN_FunctionManager::getInstance()->getFunctionByType(Race::kFunctionType));
    }
    // Builds the controller's state reply with no finalists: step, end time, session 1, signed
    // flag, a finalist count of 0, champion name, group 0 and automatic sign-up off. The order is
    // the wire order, so a field moved here shifts everything read after it.
    static zrntest::GameFrame info(uint8_t step, uint32_t end, const std::string& king = "", uint8_t isSigned = 0)
    {
        return BodyWriter().u8(step).u32(end).u16(1).u8(isSigned).u16(0).str(king).u8(0).u8(0).frame(Race::kInfoReply);
    }
    // Sends a match through encoding and parsing instead of filling a record by hand, so rows are
    // tested with the fields the game would read from the wire.
    static engine::RefPtr<ZRN_RaceRecord> record(const Match& m)
    {
        BodyWriter body;
        const zrntest::Bytes wire = racebytes::match(body, m).frame(Race::kNewFight).encode();
        ZRN_MsgBuffer buffer;
        buffer.setReceivedFrame(wire.data(), wire.size());
        // The buffer holds the whole encoded frame, header included; without this step the header
        // bytes would be read as the match's first fields.
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        engine::RefPtr<ZRN_RaceRecord> out(ZRN_RaceRecord::create());
        out->readMsgBuffer(buffer);
        return out;
    }
};

TEST_F(RaceEntry, EntryFollowsTheLevelAndTheOpenFlagAndTheWindowsComeBackWithoutARequest)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    // Below the function's level 20.
    zrntest::SamplePlayer low = m_player;
    // 12 is under the required 20, so the click ends with the level hint before the open flag
    // matters.
    low.level = 12;
    usePlayer(low);
    size_t asked = m_server.framesOf(Race::kInfo).size();
    r->onEntryClicked(nullptr);
    EXPECT_TRUE(hasFloating("20级以上才能参加"));
    // Back to the sample player of level 23, which passes the level check and lets the next click
    // reach the open flag.
    usePlayer(zrntest::SamplePlayer::first());
    deliver(r, BodyWriter().u8(0).frame(Race::kIsOpenReply));
    r->onEntryClicked(nullptr);
    EXPECT_TRUE(hasFloating("暗黑武术大会还未开始报名"));
    deliver(r, BodyWriter().u8(1).frame(Race::kIsOpenReply));

    // From a tournament window: straight back to the sign-up or the bracket.
    deliver(r, info(1, 0));
    // Any tournament window would do as the click's origin; the history dialog is used as one.
    engine::RefPtr<ZRN_ResWindow> history(r->createGroupRecordDialog());
    ASSERT_TRUE(history);
    asked = m_server.framesOf(Race::kInfo).size();
    r->onEntryClicked(history.get());
    EXPECT_NE(dynamic_cast<ZRN_LayerPerfectRaceApply*>(m_pScene->getCurrentFunctionWindow()), nullptr);
    // The window was chosen from the known step 1, so the direction keeps 0; the click from
    // elsewhere below sets it to 1.
    EXPECT_EQ(r->getDirection(), 0);

    // From elsewhere: the state is asked for; its reply only refreshes.
    m_pScene->replaceFunctionWindow(nullptr);
    r->setOpenRaceMainOrRaceApply(false);
    r->onEntryClicked(nullptr);
    EXPECT_EQ(r->getDirection(), 1);
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kInfo).size() > asked; }));
    EXPECT_FALSE(r->getOpenNewWnd());
}

TEST_F(RaceEntry, TheSignUpWindowCountsDownAndShowsEveryReply)
{
    // 90000 seconds are one day and one hour, but from 86400 on only whole days are shown. One
    // second less gives 23 hours, 59 minutes and 59 seconds, and zero or a negative rest shows
    // zeros.
    EXPECT_EQ(ZRN_LayerPerfectRaceApply::remainingText(90000), "1天");
    EXPECT_EQ(ZRN_LayerPerfectRaceApply::remainingText(86400), "1天");
    EXPECT_EQ(ZRN_LayerPerfectRaceApply::remainingText(86399), "23时59分59秒");
    EXPECT_EQ(ZRN_LayerPerfectRaceApply::remainingText(0), "00:00:00");
    EXPECT_EQ(ZRN_LayerPerfectRaceApply::remainingText(-5), "00:00:00");
    EXPECT_EQ(ZRN_LayerPerfectRaceMain::remainingText(86400), "24:00:00") << "the bracket counts a whole day in hours";
    // The two windows differ at exactly 86400: sign-up already switches to days there, the bracket
    // one second later.
    EXPECT_EQ(ZRN_LayerPerfectRaceMain::remainingText(86401), "1天");

    Race* r = race();
    ASSERT_NE(r, nullptr);
    // The count-down is the end time minus the server time, so the clock is fixed first. The end
    // at kStart + 3661 then leaves 3600 + 60 + 1 seconds, shown as one hour, one minute and one
    // second.
    ASSERT_TRUE(setServerTime(kStart));
    deliver(r, info(1, kStart + 3661, "旧王"));
    r->goNormalLayer();
    auto* apply = dynamic_cast<ZRN_LayerPerfectRaceApply*>(m_pScene->getCurrentFunctionWindow());
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->getTimeLabel()->getString(), "01时01分01秒");
    EXPECT_TRUE(apply->getLastKingNode()->isVisible());
    EXPECT_EQ(apply->getLastKingName()->getString(), "旧王");

    // Codes 3 and 7 both leave the player unsigned; the first also has a text of its own. Both
    // come before the success, since code 0 sets the flag they are checked against.
    deliver(apply, BodyWriter().u8(3).frame(Race::kSignReply));
    EXPECT_TRUE(hasFloating("角色已报名"));
    EXPECT_FALSE(r->getIsSign());
    deliver(apply, BodyWriter().u8(7).frame(Race::kSignReply));
    EXPECT_FALSE(r->getIsSign());
    deliver(apply, BodyWriter().u8(0).frame(Race::kSignReply));
    EXPECT_TRUE(hasFloating("报名成功"));
    // The reply was addressed to the window, but the flag is read from the controller: a
    // successful sign-up has to reach the shared state too.
    EXPECT_TRUE(r->getIsSign());
    EXPECT_FALSE(apply->getSignButton()->isVisible());
    EXPECT_TRUE(apply->getSignedLabel()->isVisible());

    // The next state without a champion hides the node; with step 2 the bracket takes over.
    deliver(r, info(1, kStart + 100, ""));
    // The new state was given to the controller alone, so the window must be told to draw again
    // before the node can disappear.
    apply->dirtyWindow();
    EXPECT_FALSE(apply->getLastKingNode()->isVisible());
    // The bracket is about to replace this window as the scene's current one; the extra reference
    // keeps it alive for the click further down.
    engine::RefPtr<ZRN_LayerPerfectRaceApply> keep(apply);
    deliver(r, info(2, kStart + 100));
    // The controller already holds step 2 when the window receives the same reply and hands over
    // to the bracket.
    deliver(apply, info(2, kStart + 100));
    EXPECT_NE(dynamic_cast<ZRN_LayerPerfectRaceMain*>(m_pScene->getCurrentFunctionWindow()), nullptr);

    // Automatic sign-up sends nothing and waits for nothing.
    const size_t sent = m_server.framesOf(Race::kInfo).size();
    keep->onAutoSignClicked(nullptr);
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(m_server.framesOf(Race::kInfo).size(), sent);
}

TEST_F(RaceEntry, TheEntranceIsActiveWhileACycleRunsAndItsClickGoesIn)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    // The entrance is made by the controller but held by the test, so the test decides how long it
    // lives.
    engine::RefPtr<ZRN_PerfectRaceEntrance> entrance(dynamic_cast<ZRN_PerfectRaceEntrance*>(r->createEntrance()));
    ASSERT_TRUE(entrance);
    EXPECT_TRUE(entrance->isEnabled()) << "the sample's level 23 reaches 20";
    deliver(r, info(0, 0));
    // Both get the reply: the controller keeps step 0 and the entrance updates its mark. With step
    // 5 the same pair turns the mark on.
    deliver(entrance.get(), info(0, 0));
    EXPECT_FALSE(entrance->getSizeNode()->getParent()->getChildByName("activate")->isVisible());
    deliver(r, info(5, 0));
    deliver(entrance.get(), info(5, 0));
    EXPECT_TRUE(entrance->getSizeNode()->getParent()->getChildByName("activate")->isVisible());
    // A null interface is refused, and the click below still sends its request afterwards.
    EXPECT_FALSE(entrance->setFunctionInterface(nullptr));
    const size_t asked = m_server.framesOf(Race::kInfo).size();
    entrance->onEnterClicked(nullptr);
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kInfo).size() > asked; }));
}

TEST_F(RaceEntry, AFinalMatchIsAskedForOnceAndAnotherPositionsReplyOnlyStoresIt)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    // 8 and 16 are the nearest values on either side of the accepted range 9 to 15, and neither
    // may become the pending position.
    r->onFinalRecordClicked(8);
    r->onFinalRecordClicked(16);
    EXPECT_EQ(r->getPendingFinalPos(), 0) << "positions outside 9 to 15 are ignored";
    const size_t asked = m_server.framesOf(Race::kPosHistory).size();
    r->onFinalRecordClicked(12);
    EXPECT_EQ(r->getPendingFinalPos(), 12);
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kPosHistory).size() > asked; }));
    // The request's body is a single byte, the position itself.
    EXPECT_EQ(m_server.framesOf(Race::kPosHistory).back().body, (std::vector<uint8_t>{12}));
    ZRN_Window* before = m_pScene->getCurrentFunctionWindow();
    Match m;
    m.uids = {5, 6};
    m.results = {1, 1};
    BodyWriter other;
    // A reply starts with its position, followed by the match. Position 10 is not the pending 12,
    // so the match is stored and the current window stays.
    deliver(r, racebytes::match(other.u8(10), m).frame(Race::kPosHistoryReply));
    EXPECT_EQ(m_pScene->getCurrentFunctionWindow(), before);
    ASSERT_NE(r->queryFinalRecordByPos(10), nullptr);
    BodyWriter own;
    deliver(r, racebytes::match(own.u8(12), m).frame(Race::kPosHistoryReply));
    EXPECT_NE(m_pScene->getCurrentFunctionWindow(), before);
    // Position 10 arrived earlier without being asked for. The total therefore stays one above the
    // baseline, the one being the request for position 12.
    r->onFinalRecordClicked(10);
    EXPECT_EQ(m_server.framesOf(Race::kPosHistory).size(), asked + 1) << "a stored match opens without a request";
}

TEST_F(RaceEntry, RowsShowTheMatchTheRoundAndTheTitle)
{
    Match m;
    m.uids = {41, 42};
    m.results = {1, 0};
    engine::RefPtr<ZRN_NodeGroupRecordLive> row(ZRN_NodeGroupRecordLive::create(record(m).get()));
    ASSERT_TRUE(row);
    // results[0] is 1, so the attacker's mark shows.
    EXPECT_TRUE(row->getAtkWin()->isVisible()) << "the first round decides the row";
    EXPECT_FALSE(row->getDefWin()->isVisible());
    EXPECT_EQ(row->getWinLabel()->getString(), "恭喜 甲 进入了下一轮");
    // The row carries the first of the two uids.
    EXPECT_EQ(row->getRecordUid(), 41u);
    m.results = {};
    // The same row is filled again, now from a match with no results. The row then favours the
    // defender, although ZRN_RaceRecord::getResult names the attacker for such a match.
    row->setData(record(m).get());
    EXPECT_TRUE(row->getDefWin()->isVisible()) << "without a result the defender goes on";

    engine::RefPtr<engine::RefArray> rounds(engine::RefArray::create());
    m.results = {0, 0};
    // The record is a temporary whose reference ends with this statement; the rounds stay in the
    // array and are used after it.
    record(m)->resolvRaceRecord(rounds.get());
    engine::RefPtr<ZRN_NodeFinalRecordLive> roundRow(
        ZRN_NodeFinalRecordLive::create(dynamic_cast<ZRN_RaceRoundRecord*>(rounds->objectAtIndex(0))));
    ASSERT_TRUE(roundRow);
    EXPECT_EQ(roundRow->getWinLabel()->getString(), "恭喜乙获胜");
    // The first result is 0, so the first round goes to the defender and the score after it is 0
    // to 1.
    EXPECT_EQ(roundRow->getAtkScore()->getString(), "0");
    EXPECT_EQ(roundRow->getDefScore()->getString(), "1");
    // Asking twice must give the same size; the check below adds that the height is above zero.
    EXPECT_EQ(ZRN_NodeFinalRecordLive::getNodeSize(), ZRN_NodeFinalRecordLive::getNodeSize());
    EXPECT_GT(ZRN_NodeFinalRecordLive::getNodeSize().height, 0.f);

    engine::RefPtr<ZRN_NodePerfectRaceRround> title(ZRN_NodePerfectRaceRround::create(3));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getRoundLabel()->getString(), "---------------八强赛----------------");
    title->forceSetShowString("2进1");
    // Group 12 has no title in the table. The forced text set just before shows that such an index
    // leaves the label alone instead of clearing it.
    title->setGroup(12);
    EXPECT_EQ(title->getRoundLabel()->getString(), "2进1") << "an index beyond the table keeps the text";
}

TEST_F(RaceEntry, TheOwnRowShowsTheOwnHeadAndRefusesAComparison)
{
    // Parses a fighter from a one-member body, so the row gets its data as it would from a group
    // list, with the role id, head and power chosen by the caller.
    const auto member = [](uint32_t roleId, uint32_t head, uint64_t power) {
        BodyWriter body;
        const zrntest::Bytes wire =
            body.u32(roleId).str("己").u64(power).u16(23).u8(1).u8(0).u32(head).frame(Race::kFightListReply).encode();
        ZRN_MsgBuffer buffer;
        buffer.setReceivedFrame(wire.data(), wire.size());
        buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        engine::RefPtr<ZRN_RaceFighter> fighter(ZRN_RaceFighter::create());
        fighter->readMsgBuffer(buffer);
        return fighter;
    };
    ZRN_RoleData* self = ZRN_RoleData::getInstance();
    // The head differs from the player's own by 7, so the check below can tell which source the
    // row used: for the own role id it is the role data, not the list entry. The power of
    // 5000000000 is above the 32-bit maximum 4294967295 and would come out wrong if cut.
    engine::RefPtr<ZRN_RaceFighter> own = member(self->getRoleID(), self->getHead() + 7, 5000000000ull);
    engine::RefPtr<ZRN_NodePerfectRacePlayer> row(ZRN_NodePerfectRacePlayer::create(own.get()));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getShownHead(), self->getHead());
    EXPECT_EQ(row->getPowerLabel()->getString(), "5000000000");
    EXPECT_EQ(row->getLevelLabel()->getString(), "Lv.23");
    const size_t asked = m_server.framesOf(10442).size();
    row->onCheckClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(hasFloating("不能对比自己"));
    engine::RefPtr<ZRN_RaceFighter> other = member(424242, 3, 1);
    // Reusing the row for another role id must switch the head back to the list entry's and let
    // the click send its request.
    row->setData(other.get());
    EXPECT_EQ(row->getShownHead(), 3u);
    row->onIconClick(nullptr);
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(10442).size() > asked; }));
}

TEST_F(RaceEntry, OwnRecordsTitleEachMatchByItsRound)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    const size_t asked = m_server.framesOf(Race::kSelfRecord).size();
    engine::RefPtr<ZRN_LayerSelfRaceRecord> own(dynamic_cast<ZRN_LayerSelfRaceRecord*>(r->createSelfRaceRecordDialog()));
    ASSERT_TRUE(own);
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kSelfRecord).size() > asked; }));
    // The reply opens with the number of matches, which must agree with the two appended below.
    BodyWriter body;
    body.u16(2);
    Match first;
    first.step = 2;
    Match second;
    second.step = 0;
    racebytes::match(body, first);
    racebytes::match(body, second);
    const zrntest::GameFrame reply = body.frame(Race::kSelfRecordReply);
    deliver(r, reply);
    deliver(own.get(), reply);
    // Each match takes two entries, its title and then its record, so the titles stand at 0 and 2.
    // Step 2 gives a round name; step 0 gives an empty title, yet still takes its place.
    ASSERT_EQ(own->getList()->count(), 4u);
    EXPECT_EQ(dynamic_cast<engine::RefString*>(own->getList()->objectAtIndex(0))->getString(), "4进2");
    EXPECT_EQ(dynamic_cast<engine::RefString*>(own->getList()->objectAtIndex(2))->getString(), "");
}
