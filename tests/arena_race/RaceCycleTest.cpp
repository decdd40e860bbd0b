#include "DailyFixture.h"
#include "PopUps.h"
#include "Purse.h"
#include "RaceMessages.h"

#include "arena/ZRN_LayerFinalHistoryRecord.h"
#include "arena/ZRN_LayerGroupPlayerList.h"
#include "arena/ZRN_LayerGroupRecordLive.h"
#include "arena/ZRN_LayerPerfectRaceApply.h"
#include "arena/ZRN_LayerPerfectRaceMain.h"
#include "arena/ZRN_LayerRaceGuess.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RaceFighter.h"
#include "arena/ZRN_RacePos.h"
#include "arena/ZRN_RaceRoundRecord.h"
#include "base/RefString.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_FunctionWorld.h"
#include "player/ZRN_FunctionsLayerMain.h"
#include "scene/Director.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

using Race = ZRN_PerfectRaceInterface;
using Server = zrntest::SampleRace;

// The stand-in's tournament for the sample player on the test's clock, with a purse.
class RaceCycle : public DailyFixture
{
protected:
    void SetUp() override
    {
        // Comes first because the lines below build on m_player, m_clock and m_server, which the
        // base class provides.
        DailyFixture::SetUp();
        m_purse = std::make_shared<zrntest::Purse>(m_player);
        // The race reads the time through this callback on each use, so moving the test's clock
        // moves the tournament with it; kStart is where its cycles begin.
        m_race = std::make_shared<Server>([this] { return m_clock.load(); }, kStart);
        zrntest::GainSinks sinks;
        // Coins won are paid into the same purse the bets are taken from. The lambda holds its own
        // shared pointer, so the purse lives as long as the sink does.
        sinks.coin = [purse = m_purse](uint32_t coins) {
            return std::vector<zrntest::GameFrame>{purse->addCoin(coins)};
        };
        m_sinks = sinks;
        Server::answer(m_server, [this] { return Server::Playing{m_race, m_player, m_purse}; }, sinks);
    }

    static Race* race()
    {
        return dynamic_cast<Race*>(ZRN_FunctionManager::getInstance()->getFunctionByType(Race::kFunctionType));
    }
    // The clock at a step of the cycle (later cycles count on), the pushes it owes delivered.
    bool toStep(int absoluteStep)
    {
        // Five seconds past the boundary puts the clock inside the step. Step 1, for example,
        // becomes kStart + kStepSeconds + 5.
        if (!setServerTime(kStart + static_cast<uint32_t>(absoluteStep) * Server::kStepSeconds + 5))
            return false;
        // The client counts steps within one cycle, so an absolute step of kSteps must show up
        // there as 0.
        const uint8_t step = static_cast<uint8_t>(absoluteStep % Server::kSteps);
        for (const zrntest::GameFrame& frame : m_race->pendingFor(m_player, m_sinks))
            m_server.push(frame);
        return waitUntil([&] { return race()->getStep() == step; });
    }
    // In through the challenge hall's banner; the window the state reply opens.
    template <class W>
    W* enterRace()
    {
        auto* hall = dynamic_cast<ZRN_FunctionsLayerMain*>(enter(ZRN_FunctionWorld::kFunctionType));
        if (!hall)
            return nullptr;
        race()->onEntryClicked(hall);
        W* window = nullptr;
        // The assignment inside the condition fills the result. While the current window is of
        // another type the cast gives null and the wait goes on; if it runs out, the caller gets
        // null.
        waitUntil([&] { return (window = dynamic_cast<W*>(m_pScene->getCurrentFunctionWindow())) != nullptr; });
        return window;
    }
    static ZRN_BattleScene* runningBattle()
    {
        return dynamic_cast<ZRN_BattleScene*>(engine::Director::getInstance()->getRunningScene());
    }

    std::shared_ptr<zrntest::Purse> m_purse;
    std::shared_ptr<Server> m_race;
    // Kept from SetUp so that frames pushed by toStep pay into the same purse as the answers to
    // requests.
    zrntest::GainSinks m_sinks;
};

TEST_F(RaceCycle, AWholeCycleFromSignUpThroughTheGroupsAndTheBetToTheChampion)
{
    ASSERT_TRUE(setServerTime(kStart + 5));
    ASSERT_NE(race(), nullptr);
    // Step 0: the bracket, nobody in it yet.
    ZRN_LayerPerfectRaceMain* main = enterRace<ZRN_LayerPerfectRaceMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getTimeTitle()->getString(), "下次报名倒计时:");
    // The clock stands five seconds into a ten-minute step: 600 - 5 = 595 seconds, or 9 minutes
    // 55.
    EXPECT_EQ(main->getTimeLabel()->getString(), "00:09:55");

    // Step 1: coming in again shows the sign-up; the sample signs up.
    ASSERT_TRUE(toStep(1));
    ZRN_LayerPerfectRaceApply* apply = enterRace<ZRN_LayerPerfectRaceApply>();
    ASSERT_NE(apply, nullptr);
    EXPECT_TRUE(apply->getSignButton()->isVisible());
    EXPECT_EQ(apply->getTimeLabel()->getString(), "00时09分55秒");
    apply->onSignClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return race()->getIsSign(); }));
    EXPECT_TRUE(hasFloating("报名成功"));
    EXPECT_FALSE(apply->getSignButton()->isVisible());
    EXPECT_TRUE(apply->getSignedLabel()->isVisible());
    // The button is hidden by now, but the handler can still be called, which brings out the
    // refusal of a second sign-up.
    apply->onSignClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return hasFloating("角色已报名"); }));

    // Step 2: the draw puts the sample in group 1 with three generated players.
    ASSERT_TRUE(toStep(2));
    main = enterRace<ZRN_LayerPerfectRaceMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getOwnGroup()->getString(), "您被分到第1组");
    EXPECT_EQ(race()->getGroupRaceStatus(1), 1);
    race()->onOpenGroup(1);
    auto* list = dynamic_cast<ZRN_LayerGroupPlayerList*>(m_pScene->getCurrentFunctionWindow());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->getMembers().size() == 4u; }));
    EXPECT_EQ(list->getMembers().at(0)->getRoleId(), m_player.roleId);

    // Step 3: group 1 is fought live; entering the screen brings its matches.
    ASSERT_TRUE(toStep(3));
    race()->goLiving(nullptr);
    auto* live = dynamic_cast<ZRN_LayerGroupRecordLive*>(m_pScene->getCurrentFunctionWindow());
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(waitUntil([&] { return live->getFeed()->count() == 5u; }));
    auto* title = dynamic_cast<engine::RefString*>(live->getFeed()->objectAtIndex(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "4进2");
    EXPECT_NE(live->getResultLabel()->getString().find("在第1组出线"), std::string::npos);

    // Step 4: group 1's winner takes bracket position 1.
    ASSERT_TRUE(toStep(4));
    ASSERT_TRUE(waitUntil([] { return race()->queryFinalPlayerByPos(1) != nullptr; }));

    // Step 18: all eight finalists; a bet of the first coin choice on finalist 1.
    ASSERT_TRUE(toStep(18));
    // The clock jumped from step 4 to 18, so this also shows that the groups passed over were
    // decided and their winners delivered.
    ASSERT_TRUE(waitUntil([] { return race()->queryFinalPlayerByPos(8) != nullptr; }));
    main = enterRace<ZRN_LayerPerfectRaceMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->getGuessButton()->isVisible());
    main->onGuessClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // The bet window is looked for among the bracket window's children, as it does not replace the
    // current function window. The search leaves the pointer here for the checks below.
    ZRN_LayerRaceGuess* guess = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (engine::Node* child : main->getChildren())
            if ((guess = dynamic_cast<ZRN_LayerRaceGuess*>(child)) != nullptr)
                return true;
        return false;
    }));
    EXPECT_EQ(guess->getCoinValue(1), 1000u);
    const uint32_t coinsBefore = m_purse->values().coin;
    // The role id is kept to work out at the end whether this finalist became champion.
    const uint32_t bettedOn = race()->queryFinalPlayerByPos(1)->getRoleId();
    guess->onBetClick(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([&] { return guess->getIsGuessed(); }));
    EXPECT_TRUE(hasFloating("竞猜成功"));
    EXPECT_EQ(m_purse->values().coin, coinsBefore - 1000u);
    EXPECT_EQ(m_race->betOf(m_player.roleId), 1000u);

    // Step 20: the quarter-finals are decided; the first match opens and a round replays.
    ASSERT_TRUE(toStep(20));
    // Positions run on through the bracket: 1 to 8 are the finalists, 9 to 12 the quarter-final
    // winners and 15 the champion. Position 12 being filled means the last quarter-final is in.
    ASSERT_TRUE(waitUntil([] { return race()->queryFinalPlayerByPos(12) != nullptr; }));
    // The window was entered at step 18, so it is marked before its buttons are read for step 20.
    main->dirtyWindow();
    EXPECT_TRUE(main->getRecordButton(1)->isVisible());
    // Four quarter-finals are decided, so the fifth record button has no match to show yet.
    EXPECT_FALSE(main->getRecordButton(5)->isVisible());
    race()->onFinalRecordClicked(9);
    ZRN_LayerFinalHistoryRecord* history = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        return (history = dynamic_cast<ZRN_LayerFinalHistoryRecord*>(m_pScene->getCurrentFunctionWindow())) != nullptr;
    }));
    ASSERT_GE(history->getRounds()->count(), 2u);
    auto* round = dynamic_cast<ZRN_RaceRoundRecord*>(history->getRounds()->objectAtIndex(0));
    ASSERT_NE(round, nullptr);
    engine::Scene* mainScene = engine::Director::getInstance()->getRunningScene();
    history->onRecrodRequest(round->getRecordUID(), round->getAtkName(), round->getDefName());
    ASSERT_TRUE(waitUntil([] { return runningBattle() != nullptr; }));
    EXPECT_EQ(runningBattle()->getBattleInfo()->getBattleType(), BattleType_Tournament);
    // The defender's name stands at the top and the attacker's at the bottom.
    EXPECT_EQ(runningBattle()->getBattleInfo()->getTopText(), round->getDefName());
    EXPECT_EQ(runningBattle()->getBattleInfo()->getButtomText(), round->getAtkName());
    engine::Director::getInstance()->popScene();
    ASSERT_TRUE(runUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }, 60 * 5));
    // A second click opens the stored match without asking.
    const size_t asked = m_server.framesOf(Race::kPosHistory).size();
    race()->onFinalRecordClicked(9);
    EXPECT_NE(dynamic_cast<ZRN_LayerFinalHistoryRecord*>(m_pScene->getCurrentFunctionWindow()), nullptr);
    EXPECT_EQ(m_server.framesOf(Race::kPosHistory).size(), asked);

    // The next cycle's step 0: the champion is named, and a bet on the champion pays four times.
    ASSERT_TRUE(toStep(Server::kSteps));
    const std::string champion = m_race->champion();
    ASSERT_FALSE(champion.empty());
    ASSERT_TRUE(waitUntil([&] { return race()->getKingName() == champion; }));
    ASSERT_NE(race()->queryFinalPlayerByPos(15), nullptr);
    // The test does not fix who wins, so it works out the payout for either case. From the coins
    // before the bet, a win ends at -1000 + 4000 = 3000 more, a loss at 1000 less.
    const bool won = race()->queryFinalPlayerByPos(15)->getRoleId() == bettedOn;
    EXPECT_EQ(m_purse->values().coin, coinsBefore - 1000u + (won ? 4000u : 0u));
}
