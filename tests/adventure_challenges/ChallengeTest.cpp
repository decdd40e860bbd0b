/*
 * Tests the two daily challenges, which share one controller base and differ by a mode byte, 1 or
 * 2. Some tests build reply bodies by hand and hand them to a single receiver, which pins down how
 * a controller, its window or the difficulty list reads a frame. Others let the sample server
 * answer and follow a fight from the list through the battle scene to the result and back.
 * Cool-downs are server times at which the wait ends, so tests that check them against the clock
 * set it first.
 */
#include "DailyFixture.h"

#include "BattleRecord.h"
#include "BodyWriter.h"
#include "PopUps.h"
#include "adventure/NSBattleCoinProtocol.h"
#include "adventure/ZRN_BattleCoinCfg.h"
#include "adventure/ZRN_BattleCoinMain.h"
#include "adventure/ZRN_BattleCoinModeNode.h"
#include "adventure/ZRN_BattleCoinSelectModeLayer.h"
#include "adventure/ZRN_BattleCoinSystem.h"
#include "adventure/ZRN_DiyuqingbingMain.h"
#include "adventure/ZRN_FunctionBattleCoin.h"
#include "adventure/ZRN_FunctionDiyuqingbing.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultCoinFunctionProxy.h"
#include "battle/ZRN_ResultLayerBase.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "scene/Director.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>

using zrntest::BodyWriter;
using zrntest::GameFrame;

namespace
{
constexpr uint16_t kFightReply = ZRN_DailyChallengeFunction::kFightReply;

// A generated battle of the sample player against the second sample player, won or lost.
zrntest::Bytes battle(bool won)
{
    zrntest::BattleRecord record =
        zrntest::sampleBattle(zrntest::SamplePlayer::first(), zrntest::SamplePlayer::second(), 1, 7);
    // The verdict is overwritten on the finished record and before encoding, so won and lost
    // battles are built from the same players and arguments.
    record.attackerWon = won;
    return record.encode();
}

// The tests fill this by position, so the field order matters: {1, 0, 700, 1000, 0, battle(true)}
// is mode 1, accepted, cool-down 700, 1000 coins, no reward flag and a won record.
struct Fight
{
    uint8_t mode = 1;
    uint8_t result = 0;
    // An end time on the server's clock, not a duration; 0 lies in the past and leaves the next
    // fight free.
    uint32_t coolDown = 0;
    uint32_t coins = 0;
    uint16_t rewardFlag = 0;
    // Empty: battle flag 0.
    zrntest::Bytes record;
};

// Writes the body in the order the controllers read it. Mode and result always come first, because
// receivers need the mode to tell whether the reply is theirs.
GameFrame fightReply(const Fight& fight)
{
    BodyWriter body;
    body.u8(fight.mode).u8(fight.result);
    // A refusal is two bytes long: any result other than 0 ends the body here, and the remaining
    // fields of the Fight are ignored.
    if (fight.result != 0)
        return body.frame(kFightReply);
    body.u32(fight.coolDown).u8(9).u32(fight.coins).u16(fight.rewardFlag);
    // The flag is no item count. Flag 7 still writes a single item of three 16-bit values, so a
    // reader that looped seven times would run into the record.
    if (fight.rewardFlag != 0)
        body.u16(1002).u16(0xffff).u16(3);
    // The flag only says that bytes follow, not that they form a battle: {0, 1, 2} also goes out
    // with flag 1, which is how the unreadable record is made.
    body.u16(fight.record.empty() ? 0 : 1).raw(fight.record);
    return body.frame(kFightReply);
}

// Times is the number of fights left, and coolDown is an end time as in a fight reply.
GameFrame infoReply(uint8_t mode, uint16_t times, uint32_t coolDown)
{
    return BodyWriter().u8(mode).u16(times).u32(coolDown).frame(ZRN_DailyChallengeFunction::kInfoReply);
}

// Null when no function of that type is registered or it is not a daily challenge, so tests assert
// the result before relying on it.
ZRN_DailyChallengeFunction* challenge(int type)
{
    return dynamic_cast<ZRN_DailyChallengeFunction*>(ZRN_FunctionManager::getInstance()->getFunctionByType(type));
}
} // namespace

class Challenges : public DailyFixture
{
protected:
    ZRN_FunctionBattleCoin* gold() const
    {
        return dynamic_cast<ZRN_FunctionBattleCoin*>(challenge(ZRN_FunctionBattleCoin::kFunctionType));
    }

    // The difficulty list on the detail layer, or null.
    ZRN_BattleCoinSelectModeLayer* openList() const
    {
        // Searches the layer's children on each call instead of keeping a pointer, so a list that
        // has been closed and removed reads as null.
        for (engine::Node* child : detailLayer(m_pScene)->getChildren())
            if (auto* list = dynamic_cast<ZRN_BattleCoinSelectModeLayer*>(child))
                return list;
        return nullptr;
    }

    // Keeps the child order of the scroll container and skips children of other classes. The tests
    // use the index as the row's place in the table, so element 0 is the first difficulty.
    static std::vector<ZRN_BattleCoinModeNode*> rows(ZRN_BattleCoinSelectModeLayer* list)
    {
        std::vector<ZRN_BattleCoinModeNode*> found;
        for (engine::Node* child : list->getScrollView()->getContainer()->getChildren())
            if (auto* row = dynamic_cast<ZRN_BattleCoinModeNode*>(child))
                found.push_back(row);
        return found;
    }

    // Null while any other kind of scene runs, which lets the tests wait for a battle to take over
    // and also check that none has started.
    ZRN_BattleScene* runningBattle() const
    {
        return dynamic_cast<ZRN_BattleScene*>(engine::Director::getInstance()->getRunningScene());
    }
};

// Each difficulty's row shows its own picture: a frame of the sheet its row loads, never the
// placeholder of a missing one nor the hanging icon's blank badge.
TEST_F(Challenges, EveryDifficultyPictureIsAFrameOfTheRowsSheet)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheet must be loaded before the lookups below, which only find frames already in the
    // cache.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("ui/common.plist"));
    ZRN_BattleCoinSystem* table = ZRN_BattleCoinSystem::getInstance();
    for (const engine::RefVector<ZRN_BattleCoinCfg>* list : {&table->getBattleCoinVec(), &table->getDiyuqingbingVec()})
        for (const ZRN_BattleCoinCfg* row : *list)
        {
            EXPECT_NE(frames->getSpriteFrameByName(row->getIcon()), nullptr) << row->getIcon();
            // With start position 0, rfind can match only at the beginning, so npos means the name
            // lacks this prefix; "challenge_palace_1.png" passes.
            EXPECT_EQ(row->getIcon().rfind("hang_icon_", 0), std::string::npos) << row->getIcon();
        }
}

TEST_F(Challenges, TheDifficultyTableReadsBothListsInFileOrder)
{
    ZRN_BattleCoinSystem* table = ZRN_BattleCoinSystem::getInstance();
    // Both sizes are asserted, not merely expected, because the at() calls below need those rows
    // to exist.
    ASSERT_EQ(table->getBattleCoinVec().size(), 6u);
    ASSERT_EQ(table->getDiyuqingbingVec().size(), 3u);
    const ZRN_BattleCoinCfg* first = table->getBattleCoinVec().at(0);
    EXPECT_EQ(first->getNeedLv(), 1u);
    EXPECT_EQ(first->getIcon(), "challenge_palace_1.png");
    EXPECT_EQ(first->getFighting(), 1500u);
    EXPECT_EQ(first->getRewardID(), 1001u);
    EXPECT_EQ(first->getRewardValue(), 1u);
    EXPECT_EQ(table->getBattleCoinVec().at(5)->getNeedLv(), 50u);
    EXPECT_EQ(table->getDiyuqingbingVec().at(2)->getRewardID(), 1003u);

    // A row without a reward child or attributes reads zeros.
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse("<rewards icon=\"x.png\"/>"), tinyxml2::XML_SUCCESS);
    auto bare = engine::RefPtr<ZRN_BattleCoinCfg>::adopt(new ZRN_BattleCoinCfg());
    ASSERT_TRUE(bare->readXmlData(document.RootElement()));
    EXPECT_EQ(bare->getNeedLv(), 0u);
    EXPECT_EQ(bare->getFighting(), 0u);
    EXPECT_EQ(bare->getRewardID(), 0u);
    EXPECT_EQ(bare->getRewardValue(), 0u);
}

TEST_F(Challenges, RepliesKeepEachControllersStateByItsMode)
{
    ZRN_DailyChallengeFunction* first = gold();
    ZRN_DailyChallengeFunction* second = challenge(ZRN_FunctionDiyuqingbing::kFunctionType);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The second controller's values default to its starting state, since most frames carry mode 1
    // and must leave mode 2 untouched. Only the cases for mode 2 spell them out.
    struct Case
    {
        const char* name;
        GameFrame frame;
        uint16_t times;
        uint32_t coolDown;
        uint16_t secondTimes = 3;
        uint32_t secondCoolDown = 100;
    };
    // Each case starts from 3 fights and cool-down 100 in both modes.
    const Case cases[] = {
        {"info of the mode", infoReply(1, 5, 900), 5, 900},
        {"info of the other mode", infoReply(2, 5, 900), 3, 100, 5, 900},
        {"a won fight", fightReply({1, 0, 700, 1000, 0, battle(true)}), 2, 700},
        {"a lost fight", fightReply({1, 0, 700, 0, 0, battle(false)}), 3, 700},
        {"a refused fight", fightReply({1, 2, 0, 0, 0, {}}), 3, 100},
        {"a fight without a record", fightReply({1, 0, 700, 1000, 0, {}}), 3, 700},
        {"any reward flag reads one item", fightReply({1, 0, 700, 1000, 7, battle(true)}), 2, 700},
        {"a fight of the other mode", fightReply({2, 0, 700, 1000, 0, battle(true)}), 3, 100, 2, 700},
        {"an unreadable record", fightReply({1, 0, 700, 1000, 0, {0, 1, 2}}), 3, 700},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (ZRN_DailyChallengeFunction* f : {first, second})
        {
            // The reset carries the controller's own mode, while the case's frame goes to both
            // controllers unchanged. That proves each one filters by mode itself.
            deliver(f, infoReply(f->getMode(), 3, 100));
            deliver(f, c.frame);
        }
        EXPECT_EQ(first->getFightCount(), c.times);
        EXPECT_EQ(first->getCoolDown(), c.coolDown);
        EXPECT_EQ(second->getFightCount(), c.secondTimes) << "each challenge reads only its own mode";
        EXPECT_EQ(second->getCoolDown(), c.secondCoolDown);
    }
    // The last case left three fights, so the challenge still counts as active before the count is
    // set to 0.
    EXPECT_TRUE(first->activated());
    deliver(first, infoReply(1, 0, 0));
    EXPECT_FALSE(first->activated()) << "no fights left, no red dot";
}

TEST_F(Challenges, TheCoolDownCountsDownAndTheFightButtonChecksBeforeTheList)
{
    ASSERT_TRUE(setServerTime(kStart));
    // 3661 seconds are one hour, one minute and one second. The state is delivered before the
    // window opens, so its first drawing already shows it; the second accepted text allows for the
    // clock moving on by a second.
    deliver(gold(), infoReply(1, 2, kStart + 3661));
    auto* window = dynamic_cast<ZRN_BattleCoinMain*>(enter(ZRN_FunctionBattleCoin::kFunctionType));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getLabelLastFightCount()->getString(), "2");
    const std::string counting = window->getLabelFightTime()->getString();
    EXPECT_TRUE(counting == "01:01:01" || counting == "01:01:00") << counting;
    EXPECT_TRUE(window->isScheduled(ENGINE_SCHEDULE_SELECTOR(ZRN_DailyChallengeLayerMain::updataTick)));

    // Two fights are left, so the cool-down alone is what refuses here.
    window->checkCanFight();
    EXPECT_TRUE(hasFloating("挑战冷却中"));
    EXPECT_EQ(openList(), nullptr);

    // At the cool-down's end the list opens while the count still reads zero in its counting colour.
    deliver(gold(), infoReply(1, 2, serverTime()));
    window->updataTick(1.f);
    EXPECT_EQ(window->getLabelFightTime()->getString(), "00:00:00");
    EXPECT_TRUE(window->isScheduled(ENGINE_SCHEDULE_SELECTOR(ZRN_DailyChallengeLayerMain::updataTick)));
    EXPECT_TRUE(window->checkCanFight());
    EXPECT_NE(openList(), nullptr);
    openList()->onCloseClicked(nullptr);

    // Once passed, the tick shows zero in the quiet colour and stops.
    deliver(gold(), infoReply(1, 0, serverTime() - 1));
    window->updataTick(1.f);
    EXPECT_EQ(window->getLabelFightTime()->getString(), "00:00:00");
    EXPECT_FALSE(window->isScheduled(ENGINE_SCHEDULE_SELECTOR(ZRN_DailyChallengeLayerMain::updataTick)));
    EXPECT_FALSE(window->checkCanFight());
    EXPECT_TRUE(hasFloating("今日剩余挑战次数不足"));
    // Two frames pass first, so that a request sent by mistake has a chance to reach the server's
    // log.
    runFrames(2);
    EXPECT_TRUE(m_server.framesOf(zrntest::SampleChallenges::kFight).empty()) << "refused before any request";
}

TEST_F(Challenges, SixDifficultiesAreAllReachableByScrolling)
{
    engine::RefPtr<ZRN_BattleCoinSelectModeLayer> list(ZRN_BattleCoinSelectModeLayer::create());
    ASSERT_NE(list, nullptr);
    list->setBattleType(1);
    engine::ScrollView* view = list->getScrollView();
    ASSERT_NE(view, nullptr);
    const std::vector<ZRN_BattleCoinModeNode*> six = rows(list.get());
    ASSERT_EQ(six.size(), 6u);
    const engine::Size row = ZRN_BattleCoinModeNode::getNodeSize();
    const float viewHeight = view->getViewSize().height;
    EXPECT_FLOAT_EQ(view->getContentSize().height, row.height * 6);
    // Content grows upwards from the container's bottom, so showing the top means a negative
    // offset. With rows of 100 in a view of 400, the offset is 400 - 600 = -200.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, viewHeight - row.height * 6) << "the first rows in view";
    const float lowest = view->minContainerOffset().y;
    for (size_t i = 0; i < six.size(); ++i)
    {
        SCOPED_TRACE(i);
        const float bottom = six[i]->getPositionY() - row.height / 2;
        const float top = six[i]->getPositionY() + row.height / 2;
        if (i > 0)
        {
            EXPECT_LT(six[i]->getPositionY(), six[i - 1]->getPositionY()) << "the first row highest";
        }
        // Some offset the view can take shows the whole row: -offset <= bottom and top <= viewHeight - offset.
        const float from = std::max(-bottom, lowest);
        const float to = std::min(viewHeight - top, 0.f);
        EXPECT_LE(from, to + 0.01f) << "row " << i << " cannot be scrolled into view";
    }
    // The sample player (level 23) reaches the first three.
    for (size_t i = 0; i < six.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(six[i]->getNodeOpen()->isVisible(), i < 3);
        // Exactly one of the two nodes is visible in a row, so a locked row never shows the open
        // state as well.
        EXPECT_NE(six[i]->getNodeClose()->isVisible(), six[i]->getNodeOpen()->isVisible());
    }
    EXPECT_EQ(six[0]->getLabelFight()->getString(), "1500");
    EXPECT_EQ(six[3]->getLabelLimit()->getString(), "30级开启");
    EXPECT_EQ(six[0]->getNodeReward()->getChildrenCount(), 1u);

    // Three rows sit at the bottom of a four-row list, the first highest; none leaves it empty.
    list->setBattleType(2);
    const std::vector<ZRN_BattleCoinModeNode*> three = rows(list.get());
    ASSERT_EQ(three.size(), 3u);
    EXPECT_FLOAT_EQ(view->getContentSize().height, row.height * 4);
    // Positions are row centres: 2.5, 1.5 and 0.5 row heights, which leaves the fourth slot at the
    // top empty.
    EXPECT_FLOAT_EQ(three[0]->getPositionY(), row.height * 2.5f);
    EXPECT_FLOAT_EQ(three[2]->getPositionY(), row.height * 0.5f);
    ZRN_BattleCoinSystem::getInstance()->destroy();
    list->setBattleType(1);
    EXPECT_TRUE(rows(list.get()).empty());
    EXPECT_FLOAT_EQ(view->getContentSize().height, row.height * 4);
}

TEST_F(Challenges, AFightReplyClosesTheListWhateverItsModeButOnlyItsModeActs)
{
    deliver(gold(), infoReply(1, 2, 0));
    auto* window = dynamic_cast<ZRN_BattleCoinMain*>(enter(ZRN_FunctionBattleCoin::kFunctionType));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->checkCanFight());
    // The reference keeps the list alive after it leaves its parent, so getParent() can still be
    // read below.
    engine::RefPtr<ZRN_BattleCoinSelectModeLayer> list(openList());
    ASSERT_NE(list, nullptr);
    ZRN_ResWindow::showLoading(15, nullptr);
    const GameFrame other = fightReply({2, 0, 700, 1000, 0, battle(true)});
    // Controller, window and list each get the frame by hand. The mode 2 reply still ends the
    // waiting, but the mode 1 state keeps its two fights and zero cool-down.
    deliver(gold(), other);
    deliver(window, other);
    deliver(list.get(), other);
    runFrames(2);
    EXPECT_EQ(list->getParent(), nullptr);
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(gold()->getFightCount(), 2u);
    EXPECT_EQ(gold()->getCoolDown(), 0u);
    EXPECT_EQ(runningBattle(), nullptr) << "no battle for another mode's reply";

    // A refusal of the own mode shows its text.
    const GameFrame refused = fightReply({1, 1, 0, 0, 0, {}});
    deliver(gold(), refused);
    deliver(window, refused);
    EXPECT_TRUE(hasFloating(NSBattleCoinProtocol::Lan[0]));
    EXPECT_EQ(gold()->getFightCount(), 2u);
}

// One run of the fight test: the function type to enter, the mode byte its list must carry and the
// title its battle must show.
struct ModeCase
{
    int type;
    uint8_t mode;
    const char* topText;
};

class ChallengeFights : public Challenges, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ChallengeFights, AFightGoesFromTheListToTheResultAndBack)
{
    const ModeCase& c = GetParam();
    ZRN_DailyChallengeFunction* controller = challenge(c.type);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(setServerTime(kStart));
    controller->onLoading();
    // The controller's request is answered by the sample server, so the count arrives some frames
    // later and must be awaited before the window is opened.
    ASSERT_TRUE(waitUntil([&] { return controller->getFightCount() == zrntest::SampleChallenges::kFightsPerDay; }));
    auto* window = dynamic_cast<ZRN_DailyChallengeLayerMain*>(enter(c.type));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getLabelLastFightCount()->getString(), "5");
    ASSERT_TRUE(window->checkCanFight());
    engine::RefPtr<ZRN_BattleCoinSelectModeLayer> list(openList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getBattleType(), c.mode);
    ZRN_BattleCoinModeNode* easiest = rows(list.get()).at(0);
    // Remembered before the fight starts, so that the end of the test can tell that this very
    // scene is running again, not a new one.
    engine::Scene* mainScene = engine::Director::getInstance()->getRunningScene();
    easiest->onEnterClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(PopUps::hasLoading());

    ASSERT_TRUE(waitUntil([&] { return runningBattle() != nullptr; }));
    ZRN_BattleScene* battle = runningBattle();
    EXPECT_EQ(list->getParent(), nullptr) << "the reply closes the list";
    EXPECT_EQ(battle->getBattleInfo()->getTopText(), c.topText);
    EXPECT_EQ(battle->getBattleInfo()->getBattleType(), BattleType_Daily);
    EXPECT_FALSE(battle->getBattleInfo()->getCanSkipBattle());
    EXPECT_FALSE(battle->getBattleInfo()->getShowSkipBattle());
    // The reply's coins and reward reach the result layer through this proxy; the same object is
    // compared with the layer's own proxy once the battle is over.
    auto filler = std::dynamic_pointer_cast<ZRN_ResultCoinFunctionProxy>(battle->getResultWinProxy());
    ASSERT_NE(filler, nullptr);
    // The stand-in's easiest difficulty is far below the sample team: a win with coins and the row's reward.
    EXPECT_EQ(m_challenges->fightsLeft(c.mode), zrntest::SampleChallenges::kFightsPerDay - 1);
    EXPECT_EQ(filler->getCoin(), zrntest::SampleChallenges::kCoinsPerDifficulty);
    ASSERT_EQ(filler->getRewardData().size(), 1u);
    EXPECT_EQ(controller->getFightCount(), zrntest::SampleChallenges::kFightsPerDay - 1);
    EXPECT_EQ(controller->getCoolDown(), m_challenges->coolDown(c.mode));

    ZRN_ResultLayerBase* result = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            // The assignment inside the condition keeps the layer for the checks after the wait.
            // Returning at the first match stops a later child from overwriting it with null.
            for (engine::Node* child : battle->getRootNode()->getChildren())
                if ((result = dynamic_cast<ZRN_ResultLayerBase*>(child)))
                    return true;
            return false;
        },
        60 * 240));
    EXPECT_NE(dynamic_cast<ZRN_ResultLayerWin*>(result), nullptr);
    EXPECT_EQ(result->getResultProxy(), filler.get());
    // The result layer is closed first and the battle left afterwards; only then is the remembered
    // scene expected back.
    result->goClose();
    battle->onLeaveClicked(nullptr);
    ASSERT_TRUE(runUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }, 60 * 5));
    EXPECT_EQ(window->getLabelLastFightCount()->getString(), "4");
    EXPECT_NE(window->getLabelFightTime()->getString(), "00:00:00") << "the new cool-down counts";
    // Four fights are left, so this refusal comes from the cool-down the fight has just started.
    EXPECT_TRUE(window->checkCanFight() == false && hasFloating("挑战冷却中"));
}

// Runs the whole path once per mode; the mode numbers must agree with those the difficulty lists
// and replies use.
INSTANTIATE_TEST_SUITE_P(BothModes, ChallengeFights,
                         ::testing::Values(ModeCase{ZRN_FunctionBattleCoin::kFunctionType, 1, "潜入宫廷"},
                                           ModeCase{ZRN_FunctionDiyuqingbing::kFunctionType, 2, "抵御清兵"}));

TEST_F(Challenges, ANewDayAsksForTheCountsAgain)
{
    ASSERT_TRUE(setServerTime(kStart));
    gold()->onLoading();
    ASSERT_TRUE(waitUntil([&] { return gold()->getFightCount() == 5; }));
    auto* window = dynamic_cast<ZRN_BattleCoinMain*>(enter(ZRN_FunctionBattleCoin::kFunctionType));
    ASSERT_NE(window, nullptr);
    // Sends the request straight from the controller, without going through the difficulty list.
    gold()->sendFight(1);
    ASSERT_TRUE(waitUntil([&] { return runningBattle() != nullptr; }));
    EXPECT_EQ(gold()->getFightCount(), 4u);
    EXPECT_EQ(window->getLabelLastFightCount()->getString(), "4");
    // A running cool-down is required here, otherwise the zero expected after the day change would
    // prove nothing.
    ASSERT_NE(gold()->getCoolDown(), 0u);

    // The server's clock moves a full day, 86400 seconds, before the controller is told, so the
    // request it sends is answered for the new day.
    m_clock = kStart + 86400;
    gold()->onDayPassed();
    ASSERT_TRUE(waitUntil([&] { return window->getLabelLastFightCount()->getString() == "5"; }))
        << "the window redraws on the new state";
    EXPECT_EQ(gold()->getFightCount(), 5u);
    EXPECT_EQ(gold()->getCoolDown(), 0u);
}
