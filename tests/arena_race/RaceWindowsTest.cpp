/*
 * Opens the tournament's windows and checks what they show, send and hand over to. The controller
 * is first given a state reply, because the step in it decides which window opens and which
 * buttons it offers. A window created directly is held by a RefPtr and fed by its own deliver
 * calls, while goNormalLayer and goLiving are judged by the scene's current window. After a change
 * delivered to the controller alone, dirtyWindow makes an open window draw again.
 */
#include "DailyFixture.h"
#include "PopUps.h"
#include "RaceBytes.h"

#include "arena/ZRN_LayerGroupHistoryRecord.h"
#include "arena/ZRN_LayerGroupPlayerList.h"
#include "arena/ZRN_LayerGroupRecordLive.h"
#include "arena/ZRN_LayerFinalRecordLive.h"
#include "arena/ZRN_LayerPerfectRaceApply.h"
#include "arena/ZRN_LayerPerfectRaceMain.h"
#include "arena/ZRN_LayerRaceGuess.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceRecord.h"
#include "arena/ZRN_RaceRoundRecord.h"
#include "base/RefString.h"
#include "scene/Director.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

using racebytes::Match;
using zrntest::BodyWriter;
using Race = ZRN_PerfectRaceInterface;

// Adds the controller lookup, a state reply with chosen finalists, and two readers for labels and
// nodes that tolerate null.
class RaceWindows : public DailyFixture
{
protected:
    // The cast gives null for a missing or foreign function, which the tests check before going
    // on.
    static Race* race()
    {
        return dynamic_cast<Race*>(ZRN_FunctionManager::getInstance()->getFunctionByType(Race::kFunctionType));
    }
    // The state reply with the finalists of the given positions (role id 100 + position, or the
    // given id).
    static zrntest::GameFrame info(uint8_t step, std::vector<std::pair<uint8_t, uint32_t>> finalists, uint8_t group = 0)
    {
        BodyWriter body;
        // The finalist count is taken from the list so that it agrees with the entries written
        // next; end time, session and signed flag are fixed because these tests vary only step,
        // finalists and group.
        body.u8(step).u32(1800000600).u16(1).u8(0).u16(static_cast<uint16_t>(finalists.size()));
        for (const auto& [position, roleId] : finalists)
            racebytes::pos(body, roleId, "选手" + std::to_string(position), position);
        return body.str("").u8(group).u8(0).frame(Race::kInfoReply);
    }
    // A missing label gives a marker text, so the test fails with a readable difference instead of
    // crashing.
    static std::string text(engine::Label* label) { return label ? label->getString() : "<none>"; }
    // A missing node counts as not visible, so an EXPECT_FALSE accepts both an absent and a hidden
    // one.
    static bool visible(engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(RaceWindows, TheStepPicksTheSignUpOrTheBracket)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    deliver(r, info(1, {}));
    r->goNormalLayer();
    EXPECT_NE(dynamic_cast<ZRN_LayerPerfectRaceApply*>(m_pScene->getCurrentFunctionWindow()), nullptr);
    // The bracket window serves the rest of the cycle: 0 stands for the idle time, 2 for the first
    // step after sign-up and 23 for the last one.
    for (uint8_t step : {0, 2, 23})
    {
        deliver(r, info(step, {}));
        r->goNormalLayer();
        EXPECT_NE(dynamic_cast<ZRN_LayerPerfectRaceMain*>(m_pScene->getCurrentFunctionWindow()), nullptr) << int(step);
    }
}

TEST_F(RaceWindows, TheBracketDrawsTheLinesOfWhoWentOnAndTheButtonsOfTheStep)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    deliver(r, info(7, {{1, 101}, {2, 102}, {9, 101}}, 0));
    engine::RefPtr<ZRN_LayerPerfectRaceMain> main(dynamic_cast<ZRN_LayerPerfectRaceMain*>(r->createMainWindow(nullptr)));
    ASSERT_TRUE(main);
    EXPECT_TRUE(visible(main->getLine(1)));
    EXPECT_FALSE(visible(main->getLine(2)));
    // Position 9 is the one decided match, so the first record button shows and the other six stay
    // hidden.
    EXPECT_TRUE(visible(main->getRecordButton(1)));
    for (int k = 2; k <= 7; ++k)
        EXPECT_FALSE(visible(main->getRecordButton(k))) << k;
    EXPECT_TRUE(visible(main->getLiveButton()));
    EXPECT_FALSE(visible(main->getGuessButton()));
    EXPECT_FALSE(visible(main->getTimeLabel())) << "no count-down while a round is live";
    EXPECT_FALSE(visible(main->getSelfRecordButton()));
    EXPECT_EQ(text(main->getOwnGroup()), "您没有参加本届武术大会");

    // Position 9 is gone from this reply, the step moves on to 18 and the player now belongs to
    // group 3. Bets replace the live button.
    deliver(r, info(18, {{1, 101}, {2, 102}}, 3));
    main->dirtyWindow();
    EXPECT_TRUE(visible(main->getGuessButton()));
    EXPECT_FALSE(visible(main->getLiveButton()));
    EXPECT_FALSE(visible(main->getLine(1))) << "no entry for the decided position hides both lines";
    EXPECT_EQ(text(main->getOwnGroup()), "您被分到第3组");
    EXPECT_TRUE(visible(main->getSelfRecordButton()));
    // In step 19 the guess button goes away again and the live button does not come back.
    deliver(r, info(19, {}));
    main->dirtyWindow();
    EXPECT_FALSE(visible(main->getGuessButton()));
    EXPECT_FALSE(visible(main->getLiveButton()));

    // Seven finalists only: no champion shown although position 15 is known.
    std::vector<std::pair<uint8_t, uint32_t>> seven;
    for (uint8_t p = 1; p <= 7; ++p)
        seven.emplace_back(p, 100 + p);
    seven.emplace_back(15, 101);
    deliver(r, info(0, seven));
    main->dirtyWindow();
    // Holder 7 has its finalist, while 9 stays empty. Position 15 repeats role 101, a known
    // finalist, so the hidden champion name comes from the incomplete field of seven, not from an
    // unknown winner.
    EXPECT_EQ(main->getHolder(7)->getChildrenCount(), 1u);
    EXPECT_EQ(main->getHolder(9)->getChildrenCount(), 0u);
    EXPECT_FALSE(visible(main->getKingName()));
}

TEST_F(RaceWindows, ABetNeverSendsNoCoinsAndIsPlacedOnce)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    // Step 18 is the one in which the bracket offers the bet. Positions 1, 2 and 5 leave gaps, so
    // a position cannot be mistaken for an index into the list.
    deliver(r, info(18, {{1, 101}, {2, 102}, {5, 105}}));
    engine::RefPtr<ZRN_LayerRaceGuess> guess(dynamic_cast<ZRN_LayerRaceGuess*>(r->createGuessDialog()));
    ASSERT_TRUE(guess);
    // Two amounts for three choices: the third stays at 0 coins.
    const uint32_t two[] = {100, 200};
    guess->setCoinList(two, 2);
    guess->setGuessInfo(0, 0);
    EXPECT_EQ(guess->getSelectedPlayer(), 1);
    // No earlier bet is given as 0 coins, which equals the value of the unfilled third choice.
    // Matching by amount alone would select that one; the first must be selected instead.
    EXPECT_EQ(guess->getSelectedCoin(), 1) << "without a bet the empty third choice is not picked";
    EXPECT_TRUE(guess->getGuessButton()->isEnabled());
    EXPECT_EQ(guess->getCoinValue(3), 0u);

    // The empty third choice picked by hand cannot be bet.
    const size_t before = m_server.framesOf(Race::kGuess).size();
    // Tags 12 and 13 mark coin choices 2 and 3, while a player's tag is its position. The handler
    // takes the clicked node and tells the two kinds apart by this.
    guess->onControlClicked(guess->getCoinHolder(3)->getChildByTag(13));
    EXPECT_EQ(guess->getSelectedCoin(), 3);
    guess->onBetClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(hasFloating("非法金币数量"));

    guess->onControlClicked(guess->getCoinHolder(2)->getChildByTag(12));
    guess->onControlClicked(guess->getPlayerHolder(5)->getChildByTag(5));
    EXPECT_EQ(guess->getSelectRoleID(), 105u);
    // Now choice 2 with 200 coins and position 5 with role 105 are selected, so this click does
    // send.
    guess->onBetClick(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kGuess).size() > before; }));
    const zrntest::GameFrame sent = m_server.framesOf(Race::kGuess).back();
    EXPECT_EQ(sent.body, (BodyWriter().u32(200).u32(105).frame(Race::kGuess).body)) << "coins first, then the role";
    // If the attempt without coins had sent something, it would have been counted here as a second
    // frame.
    EXPECT_EQ(m_server.framesOf(Race::kGuess).size(), before + 1) << "only the bet with coins was sent";

    // A refused bet must leave the window open for another try, so the locked state may come only
    // with code 0.
    deliver(guess.get(), BodyWriter().u8(4).frame(Race::kGuessReply));
    EXPECT_TRUE(hasFloating("选择的选手不正确"));
    EXPECT_FALSE(guess->getIsGuessed());
    deliver(guess.get(), BodyWriter().u8(0).frame(Race::kGuessReply));
    EXPECT_TRUE(guess->getIsGuessed());
    EXPECT_FALSE(guess->getGuessButton()->isEnabled());
    // After the accepted bet a click on another player is answered with a hint, and position 5
    // stays selected.
    guess->onControlClicked(guess->getPlayerHolder(1)->getChildByTag(1));
    EXPECT_EQ(guess->getSelectedPlayer(), 5);
    EXPECT_TRUE(hasFloating("已竞猜, 不可再选择"));

    // An earlier bet comes back selected.
    engine::RefPtr<ZRN_LayerRaceGuess> again(dynamic_cast<ZRN_LayerRaceGuess*>(r->createGuessDialog()));
    const uint32_t three[] = {100, 200, 300};
    again->setCoinList(three, 3);
    // Role first, then coins, the reverse of the order on the wire. Role 105 leads to position 5
    // and 200 coins to choice 2, and the button is locked as after a fresh bet.
    again->setGuessInfo(105, 200);
    EXPECT_EQ(again->getSelectedPlayer(), 5);
    EXPECT_EQ(again->getSelectedCoin(), 2);
    EXPECT_FALSE(again->getGuessButton()->isEnabled());
}

TEST_F(RaceWindows, GroupHistoryTitlesRoundsAndKeepsPagingAcrossAGroupSwitch)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    engine::RefPtr<ZRN_LayerGroupHistoryRecord> history(
        dynamic_cast<ZRN_LayerGroupHistoryRecord*>(r->createGroupRecordDialogByGroupID(3)));
    ASSERT_TRUE(history);
    // The dialog was opened for group 3, so the request for that group may still be under way when
    // the switch happens; its reply has to be recognised as late.
    history->selectGroup(5);
    EXPECT_EQ(text(history->getGroupTitle()), "第五组");
    // Builds a page: the last step, the group, the number of matches and then the matches. The
    // attacker wins each of them, so the result line can be foreseen.
    const auto page = [](uint8_t last, uint8_t group, std::vector<uint8_t> steps) {
        BodyWriter body;
        body.u8(last).u8(group).u16(static_cast<uint16_t>(steps.size()));
        for (uint8_t step : steps)
        {
            Match m;
            m.uids = {9};
            m.step = step;
            m.group = group;
            m.results = {1};
            racebytes::match(body, m);
        }
        return body.frame(Race::kHistoryReply);
    };
    // The late first page of group 3 changes nothing and counts nothing.
    deliver(history.get(), page(0, 3, {1}));
    EXPECT_EQ(history->getList()->count(), 0u);
    // The one request still counted is that of group 5. Had the late page lowered the count, the
    // real one would no longer be expected.
    EXPECT_EQ(history->getRequestsInFlight(), 1);
    EXPECT_EQ(history->getLastStep(), 0);

    // Twenty matches in three rounds: two of step 1, one of step 2 and seventeen of step 3. Each
    // change of step adds a title, which makes 20 + 3 = 23 rows.
    std::vector<uint8_t> steps = {1, 1, 2};
    for (int i = 0; i < 17; ++i)
        steps.push_back(3);
    deliver(history.get(), page(0, 5, steps));
    ASSERT_EQ(history->getList()->count(), 23u);
    // Titles are strings and matches are not, so the cast tells the two kinds of row apart.
    const auto titleAt = [&](size_t i) {
        auto* title = dynamic_cast<engine::RefString*>(history->getList()->objectAtIndex(i));
        return title ? title->getString() : std::string("<record>");
    };
    // Title, two matches, title, match, title: the three titles fall on 0, 3 and 5.
    EXPECT_EQ(titleAt(0), "2进1");
    EXPECT_EQ(titleAt(1), "<record>");
    EXPECT_EQ(titleAt(3), "4进2");
    EXPECT_EQ(titleAt(5), "8进4");
    EXPECT_EQ(text(history->getResultLabel()), "恭喜 甲 小组出线,进入决赛");
    // Matches are counted, not rows, so the titles do not add to the 20 used for paging.
    EXPECT_EQ(history->getReceived(), 20);
    EXPECT_EQ(history->getRequestsInFlight(), 0) << "the switch left no request counted for ever";

    // A full page: building the cells near the end asks for the next page once.
    const size_t asked = m_server.framesOf(Race::kHistory).size();
    // Drawing the list builds the cells near its end, and that is what triggers the next request;
    // no scrolling is needed here.
    history->dirtyWindow();
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kHistory).size() > asked; }));
    EXPECT_EQ(history->getRequestsInFlight(), 1);
    EXPECT_EQ(m_server.framesOf(Race::kHistory).back().body,
              (BodyWriter().u8(0).u8(5).u16(20).u16(20).frame(Race::kHistory).body));
    // The last, short page ends the list: nothing more is asked.
    deliver(history.get(), page(3, 5, {4}));
    // One more match in a new step adds a title and a row, 23 + 2.
    EXPECT_EQ(history->getList()->count(), 25u);
    EXPECT_EQ(history->getRequestsInFlight(), 0);
    // The same redraw that asked for a page before must stay silent now that the short page has
    // arrived.
    history->dirtyWindow();
    EXPECT_EQ(history->getRequestsInFlight(), 0);
}

TEST_F(RaceWindows, ThePlayerListWaitsForItsOwnGroup)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    // Noted before the dialog is created, because creating it is what sends the request.
    const size_t asked = m_server.framesOf(Race::kFightList).size();
    engine::RefPtr<ZRN_LayerGroupPlayerList> list(dynamic_cast<ZRN_LayerGroupPlayerList*>(r->createGroupPlayerDialog(4)));
    ASSERT_TRUE(list);
    EXPECT_EQ(text(list->getGroupTitle()), "第4组");
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kFightList).size() > asked; }));
    EXPECT_EQ(m_server.framesOf(Race::kFightList).back().body, (BodyWriter().u8(4).frame(Race::kFightList).body));
    // A list with a single member, so a size of 1 shows that the window took exactly this reply.
    const auto members = [](uint8_t group) {
        return BodyWriter().u8(group).u16(1).u32(77).str("戊").u64(5000000000ull).u16(30).u8(1).u8(0).u32(3).frame(
            Race::kFightListReply);
    };
    // The controller stores every group; the window waits for its own.
    deliver(r, members(6));
    // Group 6 is not the group shown, so the window goes on waiting and stays empty.
    deliver(list.get(), members(6));
    EXPECT_TRUE(list->isWaitingList());
    EXPECT_EQ(list->getMembers().size(), 0u);
    deliver(r, members(4));
    deliver(list.get(), members(4));
    EXPECT_FALSE(list->isWaitingList());
    EXPECT_EQ(list->getMembers().size(), 1u);

    // Opened again: the stored list, no request.
    const size_t now = m_server.framesOf(Race::kFightList).size();
    // The list comes from the controller, which stored group 4 above; this is why the window is
    // complete at once and the request count stays the same.
    engine::RefPtr<ZRN_LayerGroupPlayerList> again(dynamic_cast<ZRN_LayerGroupPlayerList*>(r->createGroupPlayerDialog(4)));
    EXPECT_FALSE(again->isWaitingList());
    EXPECT_EQ(again->getMembers().size(), 1u);
    EXPECT_EQ(m_server.framesOf(Race::kFightList).size(), now);
}

TEST_F(RaceWindows, TheLiveFeedTitlesEachRoundOncePerWindowAndKeepsTen)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    deliver(r, info(3, {}));
    // Builds the push of a one-round match that the defender wins, since its only result is 0.
    const auto push = [](uint8_t step, uint8_t group) {
        Match m;
        m.uids = {1};
        m.step = step;
        m.group = group;
        m.results = {0};
        BodyWriter body;
        return racebytes::match(body, m).frame(Race::kNewFight);
    };
    // Run twice with a new window each time: if the last titled step outlived the window, the
    // second feed would lack its first title.
    for (int round = 0; round < 2; ++round)
    {
        engine::RefPtr<ZRN_LayerGroupRecordLive> live(dynamic_cast<ZRN_LayerGroupRecordLive*>(r->createGroupLivingDialog()));
        ASSERT_TRUE(live);
        for (uint8_t step : {3, 3, 2, 1})
            deliver(live.get(), push(step, 2));
        // Steps 3, 3, 2, 1 give title, match, match, title, match, title, match: seven entries,
        // with titles at 0, 3 and 5.
        ASSERT_EQ(live->getFeed()->count(), 7u) << "a reopened window titles its round again";
        EXPECT_NE(dynamic_cast<engine::RefString*>(live->getFeed()->objectAtIndex(0)), nullptr);
        EXPECT_NE(dynamic_cast<engine::RefString*>(live->getFeed()->objectAtIndex(3)), nullptr);
        EXPECT_EQ(text(live->getResultLabel()), "恭喜乙在第2组出线，进入决赛阶段");
        // Group 9 is noted as the last one pushed, but its match does not enter the feed.
        deliver(live.get(), push(1, 9));
        EXPECT_EQ(live->getLastGroup(), 9);
        EXPECT_EQ(live->getFeed()->count(), 7u);
    }
    engine::RefPtr<ZRN_LayerGroupRecordLive> busy(dynamic_cast<ZRN_LayerGroupRecordLive*>(r->createGroupLivingDialog()));
    for (int i = 0; i < 12; ++i)
        deliver(busy.get(), push(4, 1));
    // Twelve matches of one step plus their title would be 13 entries; the feed is cut to ten.
    EXPECT_EQ(busy->getFeed()->count(), 10u);

    // The state must say step 19 before the window opens, because the round's name in the closing
    // line depends on it.
    deliver(r, info(19, {}));
    engine::RefPtr<ZRN_LayerFinalRecordLive> final(dynamic_cast<ZRN_LayerFinalRecordLive*>(r->createFinalLivingDialog()));
    ASSERT_TRUE(final);
    Match m;
    m.uids = {1, 2};
    m.results = {1, 0};
    BodyWriter body;
    deliver(final.get(), racebytes::match(body, m).frame(Race::kNewFight));
    // Unlike the group feed, the final feed shows a match round by round: two rounds and then the
    // line naming the winner.
    ASSERT_EQ(final->getFeed()->count(), 3u);
    auto* last = dynamic_cast<engine::RefString*>(final->getFeed()->objectAtIndex(2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getString(), "恭喜甲在四强赛中胜出") << "scores level 1:1: the last round's defender";
}

TEST_F(RaceWindows, AnExpiredReplayOnlySaysSo)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    engine::RefPtr<ZRN_LayerGroupRecordLive> live(dynamic_cast<ZRN_LayerGroupRecordLive*>(r->createGroupLivingDialog()));
    ASSERT_TRUE(live);
    const size_t asked = m_server.framesOf(Race::kReplay).size();
    live->onRecrodRequest(4242, "甲", "乙");
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Race::kReplay).size() > asked; }));
    EXPECT_EQ(m_server.framesOf(Race::kReplay).back().body, (BodyWriter().u64(4242).frame(Race::kReplay).body));
    // Taken after the request was sent, so the comparison covers just the handling of the replies.
    // A replay would show up as a change of the running scene.
    engine::Scene* before = director()->getRunningScene();
    deliver(live.get(), BodyWriter().u8(2).frame(Race::kReplayReply));
    EXPECT_TRUE(hasFloating("战报已过期"));
    EXPECT_EQ(director()->getRunningScene(), before);
    deliver(live.get(), BodyWriter().u8(7).frame(Race::kReplayReply));
    EXPECT_EQ(director()->getRunningScene(), before) << "an unknown code plays nothing";
}

TEST_F(RaceWindows, AGroupButtonOpensTheListTheLiveOrTheHistoryByTheGroupsState)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    deliver(r, info(7, {}));
    engine::RefPtr<ZRN_LayerPerfectRaceMain> main(dynamic_cast<ZRN_LayerPerfectRaceMain*>(r->createMainWindow(nullptr)));
    ASSERT_TRUE(main);
    // A plain node stands in for the group button, since the handler reads the group from the tag
    // alone.
    engine::RefPtr<engine::Node> button(engine::Node::create());
    const auto click = [&](int group) {
        button->setTag(group);
        main->onGroupClicked(button.get());
        return m_pScene->getCurrentFunctionWindow();
    };
    EXPECT_NE(dynamic_cast<ZRN_LayerGroupRecordLive*>(click(3)), nullptr) << "group 3 is fought in step 7";
    EXPECT_NE(dynamic_cast<ZRN_LayerGroupHistoryRecord*>(click(2)), nullptr) << "group 2 is over";
    EXPECT_NE(dynamic_cast<ZRN_LayerGroupPlayerList*>(click(5)), nullptr) << "group 5 waits";
    // Step 1 gives status 4 to every group, so the same button 5 that opened the player list now
    // opens the history.
    deliver(r, info(1, {}));
    EXPECT_NE(dynamic_cast<ZRN_LayerGroupHistoryRecord*>(click(5)), nullptr) << "nothing to wait for in the sign-up";
}

TEST_F(RaceWindows, ALiveWindowWithNoRoundFoughtGivesWayToTheHistory)
{
    Race* r = race();
    ASSERT_NE(r, nullptr);
    // Step 4 lies between two live rounds, so the live window opens but no match is pushed to it.
    deliver(r, info(4, {}));
    r->goLiving(nullptr);
    ASSERT_NE(dynamic_cast<ZRN_LayerGroupRecordLive*>(m_pScene->getCurrentFunctionWindow()), nullptr);
    // The change is not made within goLiving: the live window has just been seen as current, and
    // the history takes its place some time later.
    ASSERT_TRUE(waitUntil(
        [&] { return dynamic_cast<ZRN_LayerGroupHistoryRecord*>(m_pScene->getCurrentFunctionWindow()) != nullptr; }));
    EXPECT_EQ(dynamic_cast<ZRN_LayerGroupHistoryRecord*>(m_pScene->getCurrentFunctionWindow())->getGroup(), 0)
        << "the last pushed match's group, none before any push";
    // The final stage's live window from step 18 on, and the history when no round is near.
    deliver(r, info(19, {}));
    r->goLiving(nullptr);
    EXPECT_NE(dynamic_cast<ZRN_LayerFinalRecordLive*>(m_pScene->getCurrentFunctionWindow()), nullptr);
    // In step 0 goLiving goes straight to the history, with no live window in between.
    deliver(r, info(0, {}));
    r->goLiving(nullptr);
    EXPECT_NE(dynamic_cast<ZRN_LayerGroupHistoryRecord*>(m_pScene->getCurrentFunctionWindow()), nullptr);
}
