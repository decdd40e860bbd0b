#include "BossFixture.h"

#include "BodyWriter.h"
#include "GameServer.h"
#include "PopUps.h"
#include "arena/ZRN_BossDamageRankUnit.h"
#include "arena/ZRN_FunctionWorldBoss.h"
#include "arena/ZRN_PlayerBattleInfo.h"
#include "arena/ZRN_PreBattleRecord.h"
#include "arena/ZRN_WorldBossLayerAddBuffer.h"
#include "arena/ZRN_WorldBossLayerDamageRank.h"
#include "arena/ZRN_WorldBossLayerMain.h"
#include "arena/ZRN_WorldBossLayerRewardView.h"
#include "arena/ZRN_WorldBossNodeBuffer.h"
#include "arena/ZRN_WorldBossNodeDamage.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultWorldBossProxy.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "scene/Director.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "ui/ScrollView.h"

#include <gtest/gtest.h>

#include <functional>

using zrntest::BodyWriter;
using zrntest::GameFrame;
using Boss = ZRN_FunctionWorldBoss;
using Server = zrntest::SampleWorldBoss;

namespace
{
// Gives null while any other kind of scene is running, so it also serves as the condition to wait
// for a battle.
ZRN_BattleScene* runningBattle()
{
    return dynamic_cast<ZRN_BattleScene*>(engine::Director::getInstance()->getRunningScene());
}

// Walks the tree depth first with its own stack and tests the root too. Children are pushed in
// order and taken from the back, so with children A and B the whole of B is searched before A, and
// of several matches the one under the later child wins. The root must not be null, because its
// children are read without a check.
template <class T> T* firstUnder(engine::Node* root)
{
    std::vector<engine::Node*> open{root};
    while (!open.empty())
    {
        engine::Node* node = open.back();
        open.pop_back();
        if (auto* found = dynamic_cast<T*>(node))
            return found;
        for (engine::Node* child : node->getChildren())
            open.push_back(child);
    }
    return nullptr;
}

// Sees the running scene only: while a battle is on top, a pop-up on the main scene below is not
// found.
template <class T> T* onScene()
{
    return firstUnder<T>(engine::Director::getInstance()->getRunningScene());
}

// A null node counts as not visible, so an EXPECT_FALSE on this also passes when the node is
// missing. Where that matters, check the pointer as well.
bool visible(engine::Node* node)
{
    return node && node->isVisible();
}
} // namespace

class BossWindows : public BossFixture
{
protected:
    // Counts every fight request the server has received so far in the test, so tests compare it
    // with a count taken earlier, not with a fixed number.
    size_t fightsSent() const { return m_server.framesOf(Server::kFight).size(); }

    // Opens the event, enters the boss and fights once; `during` looks at the window while the
    // battle covers it. The window, back on the main scene, or null.
    ZRN_WorldBossLayerMain* fightOnce(const std::function<void(ZRN_WorldBossLayerMain*)>& during = {})
    {
        if (!setServerTime(kStart))
            return nullptr;
        m_boss->open(600);
        auto* window = enterBoss();
        if (!window)
            return nullptr;
        // Remembered while the main scene is still on top; after the fight the same pointer tells
        // that the window is showing again.
        engine::Scene* mainScene = engine::Director::getInstance()->getRunningScene();
        window->onChanllengeClicked(nullptr);
        if (!waitUntil([] { return runningBattle() != nullptr; }))
            return nullptr;
        if (during)
            during(window);
        // Leaves the battle without playing it to its end. The running scene is then polled up to
        // a limit, since the change is not taken to be done when popScene returns.
        engine::Director::getInstance()->popScene();
        return runUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }, 60 * 5)
                   ? window
                   : nullptr;
    }
};

TEST_F(BossWindows, TheHitPointsLabelAndBarFollowTheShareLeftAndNeverDivideByZero)
{
    auto* window = enterBoss();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        uint64_t cur;
        uint64_t max;
        const char* text;
        float bar;
    };
    // The bar starts from the stand-in's full boss; a zero maximum leaves it where it was.
    const Case cases[] = {
        {50, 100, "剩余血量: 50.00%", 50.f},
        {1, 3, "剩余血量: 33.33%", 33.333f},
        {0, 0, "剩余血量: 0.00%", 33.333f},
        {7, 0, "剩余血量: 0.00%", 33.333f},
        {100, 100, "剩余血量: 100.00%", 100.f},
        {0, 80, "剩余血量: 0.00%", 0.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Sets the maximum in the controller. The open flag is 1, so the reply leaves the current
        // hit points to the next frame.
        deliver(boss(), BodyWriter().u8(1).u64(c.max).u16(0).u8(0).u16(0).u8(0).u32(kStart).u16(1800).u16(40).frame(
                            Boss::kOpenReply));
        const GameFrame hp = BodyWriter().u64(c.cur).frame(Boss::kHp);
        // The controller must take the hit points first, because the window works out the share
        // from the controller when its own copy of the frame arrives.
        deliver(boss(), hp);
        deliver(window, hp);
        EXPECT_EQ(window->getLabelBlood()->getString(), c.text);
        ASSERT_NE(window->getBloodBar(), nullptr);
        EXPECT_NEAR(window->getBloodBar()->getPercentage(), c.bar, 0.01f);
    }
}

TEST_F(BossWindows, AClosedEventShowsItsOpeningAndSendsNothingByItself)
{
    ASSERT_TRUE(setServerTime(kStart));
    // 3661 seconds are one hour, one minute and one second, hence 01:01:01. One second less is
    // accepted too, as the clock may tick before the label is read.
    m_boss->openAt(kStart + 3661);
    auto* window = enterBoss();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(boss()->getIsUnderWay());
    EXPECT_TRUE(visible(window->getNodeClosed()));
    EXPECT_FALSE(visible(window->getNodeOpened()));
    const std::string counting = window->getLabelTime()->getString();
    EXPECT_TRUE(counting == "01:01:01" || counting == "01:01:00") << counting << " at " << serverTime();

    // Even with automatic fighting on and no revive wait, a closed event fights nothing.
    window->onAutoBattleClicked(nullptr);
    EXPECT_TRUE(boss()->getIsAutoPlay());
    // Takes away the revival wait, so that the closed event is the only thing left to hold a fight
    // back.
    boss()->setRebornTime(0);
    const size_t before = fightsSent();
    for (int i = 0; i < 3; ++i)
    {
        window->updateTime(1.f);
        EXPECT_FALSE(visible(window->getNodeWhenAlive()));
        EXPECT_FALSE(visible(window->getNodeWhenDie()));
    }
    runFrames(3);
    EXPECT_EQ(fightsSent(), before);
    EXPECT_FALSE(PopUps::hasLoading());
}

TEST_F(BossWindows, AnEventFromOpenToCloseWithFightsARevivalWaitAndAutomaticFighting)
{
    ASSERT_TRUE(setServerTime(kStart));
    m_boss->open(600);
    auto* window = enterBoss();
    ASSERT_NE(window, nullptr);
    engine::Scene* mainScene = engine::Director::getInstance()->getRunningScene();
    ASSERT_TRUE(boss()->getIsUnderWay());
    EXPECT_TRUE(visible(window->getNodeOpened()));
    EXPECT_TRUE(visible(window->getNodeWhenAlive()));
    EXPECT_EQ(window->getLabelBlood()->getString(), "剩余血量: 100.00%");
    EXPECT_EQ(window->getLabelLevel()->getString(), "40");

    // A fight: the battle plays with the world boss's filler and the damage comes off the boss.
    window->onChanllengeClicked(nullptr);
    EXPECT_TRUE(PopUps::hasLoading());
    ASSERT_TRUE(waitUntil([] { return runningBattle() != nullptr; }));
    ZRN_BattleScene* battle = runningBattle();
    EXPECT_EQ(battle->getBattleInfo()->getBattleType(), BattleType_WorldBoss);
    EXPECT_EQ(battle->getBattleInfo()->getTopText(), "魔王姬无双");
    EXPECT_FALSE(battle->getBattleInfo()->getCanSkipBattle());
    auto filler = std::dynamic_pointer_cast<ZRN_ResultWorldBossProxy>(battle->getResultWinProxy());
    ASSERT_NE(filler, nullptr);
    const uint64_t damage = m_boss->damageOf(m_player.roleId);
    ASSERT_GT(damage, 0u);
    EXPECT_EQ(filler->getHarm(), damage);
    // An integer division: a remainder smaller than kDamagePerCoin earns no coin.
    EXPECT_EQ(filler->getCoin(), damage / Server::kDamagePerCoin);
    ASSERT_TRUE(waitUntil([&] { return boss()->getCurHp() == m_boss->curHp(); }));
    EXPECT_EQ(boss()->getCurHarm(), damage);
    EXPECT_LT(boss()->getCurHp(), Server::kMaxHp) << "the generated players hit it too";
    EXPECT_EQ(boss()->getRebornTime(), kStart + Server::kReviveSeconds);
    engine::Director::getInstance()->popScene();
    ASSERT_TRUE(runUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }, 60 * 5));

    // The revival wait counts down; a second fight is refused by the server meanwhile.
    window->updateTime(1.f);
    EXPECT_TRUE(visible(window->getNodeWhenDie()));
    EXPECT_FALSE(visible(window->getNodeWhenAlive()));
    // The wait is read from the label, which keeps counting while the battle opens and closes, so
    // up to five seconds may be gone by now.
    const int wait = std::stoi(window->getLabelRebornTime()->getString());
    EXPECT_LE(wait, 30);
    EXPECT_GE(wait, 25);
    // Sent without going through the window, so that it is the server's own refusal that gets
    // tested.
    Boss::send_rocketteam_fight();
    ASSERT_TRUE(waitUntil([] { return hasFloating("等待复活中..."); }));

    // Automatic fighting, once the wait is over: exactly one fight, then a 10 s wait of its own.
    window->onAutoBattleClicked(nullptr);
    EXPECT_TRUE(visible(window->getNodeAutoFight()));
    // Counted before the clock moves: the window's own second may start the fight meanwhile.
    const size_t before = fightsSent();
    ASSERT_TRUE(setServerTime(kStart + Server::kReviveSeconds + 1));
    // Two seconds are counted in a row: one is enough to start the fight, and the other must not
    // start a second one during the new wait.
    window->updateTime(1.f);
    window->updateTime(1.f);
    // Has to be read before the next wait, because the fight's reply overwrites this time with the
    // server's, as checked further down.
    EXPECT_EQ(boss()->getRebornTime(), serverTime() + ZRN_WorldBossLayerMain::kAutoFightWait);
    ASSERT_TRUE(waitUntil([&] { return fightsSent() == before + 1; }));
    ASSERT_TRUE(waitUntil([] { return runningBattle() != nullptr; }));
    EXPECT_EQ(fightsSent(), before + 1);
    EXPECT_GT(m_boss->damageOf(m_player.roleId), damage);
    EXPECT_EQ(boss()->getRebornTime(), m_boss->rebornOf(m_player.roleId)) << "the server's wait replaces it";
    engine::Director::getInstance()->popScene();
    ASSERT_TRUE(runUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }, 60 * 5));

    // The event closes: the end summary, automatic fighting off, and no fight after it.
    m_boss->close();
    ASSERT_TRUE(pushPending());
    ASSERT_TRUE(waitUntil([] { return onScene<ZRN_LayerDialogMessage>() != nullptr; }));
    ZRN_LayerDialogMessage* summary = onScene<ZRN_LayerDialogMessage>();
    EXPECT_EQ(summary->getTitleLabel()->getString(), "挑战结束");
    EXPECT_FALSE(boss()->getIsAutoPlay());
    EXPECT_FALSE(boss()->getIsUnderWay());
    EXPECT_FALSE(visible(window->getNodeAutoFight()));
    // One open request was sent on entering, so a second one must come from the end of the event.
    ASSERT_TRUE(waitUntil([&] { return m_server.framesOf(Server::kOpen).size() >= 2; }))
        << "the end asks for the state again";
    // Moves the clock well past the last revival wait, so that only the closed event can be what
    // stops a further fight.
    ASSERT_TRUE(setServerTime(kStart + 200));
    const size_t after = fightsSent();
    window->updateTime(1.f);
    runFrames(3);
    EXPECT_EQ(fightsSent(), after);
    EXPECT_FALSE(visible(window->getNodeWhenAlive()));
    EXPECT_FALSE(visible(window->getNodeWhenDie()));
}

TEST_F(BossWindows, TheEndSummaryTellsKillAndDamageAndStopsAutomaticFighting)
{
    auto* window = enterBoss();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        uint8_t killed;
        const char* text;
    };
    const Case cases[] = {
        {1, "魔王已被击败。\n累计输出伤害：123456789012\n累计获得金币：3400"},
        {0, "魔王未被击败。\n累计输出伤害：123456789012\n累计获得金币：3400"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.killed));
        // Switched on again in each round, since the end message of the round before has switched
        // it off.
        boss()->setIsAutoPlay(true);
        // 123456789012 is larger than 32 bits can hold, so a damage total that is cut short on its
        // way to the text would be noticed. The trailing 9 appears in neither expected text.
        deliver(window, BodyWriter().u8(c.killed).u64(123456789012ull).u32(3400).u32(9).frame(Boss::kEnd));
        EXPECT_FALSE(boss()->getIsAutoPlay());
        ZRN_LayerDialogMessage* summary = onScene<ZRN_LayerDialogMessage>();
        ASSERT_NE(summary, nullptr);
        auto* text = firstUnder<engine::Label>(summary->getScrollView());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.text);
        // Closes this summary and lets it go, so that the search in the next round cannot find the
        // old one with the old text.
        summary->onConfirmClicked2(nullptr, engine::ControlEvent::TouchUpInside);
        runFrames(2);
    }
}

TEST_F(BossWindows, BroadcastDamageFloatsOverTheBossAndEvenAnEmptyOneShakesIt)
{
    auto* window = enterBoss();
    ASSERT_NE(window, nullptr);
    // With a count of 0 the boss still plays its hurt sequence, but no number is added to the
    // damage area.
    deliver(window, BodyWriter().u16(0).frame(Boss::kDamageBroadcast));
    EXPECT_EQ(window->getAnimationManager()->getRunningSequenceName(), "hurt");
    EXPECT_EQ(window->getNodeDamageArea()->getChildrenCount(), 0u);

    deliver(window, BodyWriter().u16(2).str("青衫客").u64(1234).str("铁掌翁").u64(99).frame(Boss::kDamageBroadcast));
    std::vector<ZRN_WorldBossNodeDamage*> floating;
    for (engine::Node* child : window->getNodeDamageArea()->getChildren())
        if (auto* node = dynamic_cast<ZRN_WorldBossNodeDamage*>(child))
            floating.push_back(node);
    ASSERT_EQ(floating.size(), 2u);
    EXPECT_EQ(floating[0]->getLabelName()->getString(), "青衫客");
    EXPECT_EQ(floating[0]->getNodeDamage()->getChildrenCount(), 1u);
    const engine::Size area = window->getNodeDamageArea()->getContentSize();
    for (ZRN_WorldBossNodeDamage* node : floating)
    {
        EXPECT_GE(node->getPositionX(), 0.f);
        // The lower bound of 1 keeps the check meaningful for an area without size: a width of 0
        // still allows a position of 0, which would not be less than 0.
        EXPECT_LT(node->getPositionX(), std::max(area.width, 1.f));
        EXPECT_GE(node->getPositionY(), 0.f);
        EXPECT_LT(node->getPositionY(), std::max(area.height, 1.f));
    }
    // Each number leaves when its timeline ends.
    ASSERT_TRUE(runUntil([&] { return window->getNodeDamageArea()->getChildrenCount() == 0; }, 60 * 5));
}

TEST_F(BossWindows, DamageFloatingWhenTheFightCoversTheWindowLeavesOnceItIsBack)
{
    // The other players' hits come just before the fight's reply, which pushes the battle.
    size_t floating = 0;
    // The count is taken while the battle is on top. After the return the numbers may already be
    // leaving, and a count of 0 would prove nothing.
    auto* window = fightOnce([&](ZRN_WorldBossLayerMain* covered) {
        floating = covered->getNodeDamageArea()->getChildrenCount();
    });
    ASSERT_NE(window, nullptr);
    EXPECT_GT(floating, 0u);
    EXPECT_TRUE(runUntil([&] { return window->getNodeDamageArea()->getChildrenCount() == 0; }, 60 * 5));
}

TEST_F(BossWindows, TheInspireWindowAsksBeforeGoldAndClosesOnlyOnSuccess)
{
    auto* window = enterBoss();
    ASSERT_NE(window, nullptr);
    std::vector<uint8_t> chosen;
    // The test holds its own reference, so the pop-up can still be asked for its parent after
    // closing has removed it, and can be pushed a second time.
    engine::RefPtr<ZRN_WorldBossLayerAddBuffer> popUp(ZRN_WorldBossLayerAddBuffer::create());
    ASSERT_NE(popUp, nullptr);
    popUp->setSelectCallBack([&](uint8_t kind) { chosen.push_back(kind); });
    EXPECT_EQ(popUp->getLabelCost(1)->getString(), "20000");
    EXPECT_TRUE(popUp->getSprCostType(1, 1)->isVisible());
    EXPECT_FALSE(popUp->getSprCostType(1, 2)->isVisible());
    EXPECT_TRUE(popUp->getSprCostType(3, 2)->isVisible());
    EXPECT_TRUE(popUp->getSprRewardType(2, 1)->isVisible());
    EXPECT_EQ(popUp->getLabelReward(3)->getString(), "30000");

    // Coins: at once. Gold: after the box's "确定".
    popUp->selectOption(1);
    EXPECT_EQ(chosen, (std::vector<uint8_t>{1}));
    // Kind 3 costs gold, so the callback must stay silent until the box is answered: one choice
    // before, two after.
    popUp->selectOption(3);
    EXPECT_EQ(chosen.size(), 1u);
    ZRN_LayerDialogMessage* box = onScene<ZRN_LayerDialogMessage>();
    ASSERT_NE(box, nullptr);
    // On this box the back button is the one that confirms, despite its name; the choice of kind 3
    // arrives through it.
    box->onBackClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(chosen, (std::vector<uint8_t>{1, 3}));
    // The inspire table has no row for kind 4, so no choice may be reported.
    popUp->selectOption(4);
    EXPECT_EQ(chosen.size(), 2u);

    window->pushWindow(popUp.get());
    // The pop-up is on the window by now, which is what lets its parent tell open from closed.
    deliver(popUp.get(), BodyWriter().u8(2).u8(4).frame(Boss::kBuffReply));
    EXPECT_TRUE(hasFloating("今日已鼓舞"));
    EXPECT_NE(popUp->getParent(), nullptr) << "a refusal keeps it open";
    // Kind 1 rewards nothing: the text, no reward pop-up, closed.
    deliver(popUp.get(), BodyWriter().u8(1).u8(1).frame(Boss::kBuffReply));
    EXPECT_TRUE(hasFloating("鼓舞成功"));
    EXPECT_EQ(onScene<ZRN_LayerIconRewardMore>(), nullptr);
    EXPECT_EQ(popUp->getParent(), nullptr);
    // The success before this removed it, so it has to be pushed again for the next reply.
    window->pushWindow(popUp.get());
    deliver(popUp.get(), BodyWriter().u8(2).u8(1).frame(Boss::kBuffReply));
    EXPECT_NE(onScene<ZRN_LayerIconRewardMore>(), nullptr) << "kind 2 gives its coins";
    EXPECT_EQ(popUp->getParent(), nullptr);
}

TEST_F(BossWindows, AnInspireForGoldThroughTheMainWindowPaysAndShowsTheBonus)
{
    ASSERT_TRUE(setServerTime(kStart));
    m_boss->open(600);
    auto* window = enterBoss();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(visible(window->getBufferCell()->getLabelTitle()));
    // Gold and bonus gold are added up, so the check holds whichever of the two the price is taken
    // from.
    const uint32_t gold = m_purse->values().gold + m_purse->values().goldBonus;
    window->onBufferClicked(window->getBufferCell());
    auto* popUp = onScene<ZRN_WorldBossLayerAddBuffer>();
    ASSERT_NE(popUp, nullptr);
    popUp->selectOption(2);
    ZRN_LayerDialogMessage* box = onScene<ZRN_LayerDialogMessage>();
    ASSERT_NE(box, nullptr);
    box->onBackClicked(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(waitUntil([] { return boss()->getIsBuffed(); }));
    // The controller learns of the bonus first and the window's cell follows, so the label needs a
    // wait of its own.
    ASSERT_TRUE(waitUntil([&] { return window->getBufferCell()->getLabelValue()->getString() == "+5%"; }));
    EXPECT_EQ(m_boss->buffOf(m_player.roleId), 5u);
    // 20 is the price of kind 2 in the inspire table, the same row whose values the controller's
    // tests check.
    EXPECT_EQ(m_purse->values().gold + m_purse->values().goldBonus, gold - 20);
    EXPECT_TRUE(visible(window->getBufferCell()->getNodeBuff()));
    window->onBufferClicked(window->getBufferCell());
    EXPECT_TRUE(hasFloating("今日已鼓舞"));
}

// At logout the function list, and the boss's controller with it, goes while the window may still
// count its second: the window stops reading the controller instead of reading freed memory.
TEST_F(BossWindows, TheWindowOutlivingItsControllerStopsReadingIt)
{
    ASSERT_TRUE(setServerTime(kStart));
    m_boss->open(600);
    // Keeps the window alive through the rest of the test, whatever becomes of the scene's own
    // hold on it.
    engine::RefPtr<ZRN_WorldBossLayerMain> window(enterBoss());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getBoss(), nullptr);
    // Takes the function list away together with the boss controller, while the window and its
    // timer stay.
    ZRN_FunctionManager::destroyInstance();
    EXPECT_EQ(window->getBoss(), nullptr);
    runFrames(90, 1.f / 30.f); // three seconds of its timer
    // Asking the manager for its instance again could bring up a new list, and the window must not
    // attach itself to the controller in that one.
    EXPECT_EQ(window->getBoss(), nullptr) << "a new function list holds another controller";
}

TEST_F(BossWindows, TheRankingListsItsRowsFromTheTopWithMedalsForTheFirstThree)
{
    engine::RefVector<ZRN_PlayerBattleInfo> list;
    for (int i = 0; i < 4; ++i)
    {
        ZRN_PlayerBattleInfo* entry = ZRN_PlayerBattleInfo::create();
        entry->setName("侠" + std::to_string(i + 1));
        entry->setRoleLv(static_cast<uint16_t>(20 + i));
        // The damage falls from 1000 to 997, so the list is already in ranking order and the rows
        // can be compared by index.
        entry->setDamageValue(1000u - static_cast<uint64_t>(i));
        list.pushBack(entry);
    }
    engine::RefPtr<ZRN_WorldBossLayerDamageRank> ranking(ZRN_WorldBossLayerDamageRank::create());
    ASSERT_NE(ranking, nullptr);
    ranking->setData(engine::RefVector<ZRN_PlayerBattleInfo>(), false, 0);
    EXPECT_EQ(ranking->getScrollView(), nullptr) << "an empty list leaves the container as it was";
    ranking->setData(list, false, 0);
    ASSERT_NE(ranking->getScrollView(), nullptr);
    std::vector<ZRN_BossDamageRankUnit*> rows;
    for (engine::Node* child : ranking->getScrollView()->getContainer()->getChildren())
        if (auto* row = dynamic_cast<ZRN_BossDamageRankUnit*>(child))
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 4u);
    const engine::Size unit = ZRN_BossDamageRankUnit::getUnitSize();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Rows are placed by their middle, counted from the bottom. With four rows the first sits
        // at 3.5 heights and the last at 0.5.
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), unit.height * (3.5f - static_cast<float>(i)));
        EXPECT_EQ(rows[i]->getSprBG()->isVisible(), i % 2 == 0);
        EXPECT_EQ(rows[i]->getLabelRoleName()->getString(), "侠" + std::to_string(i + 1));
        EXPECT_TRUE(rows[i]->getSprDamage()->isVisible());
        EXPECT_FALSE(rows[i]->getSprIntegrate()->isVisible());
    }
    EXPECT_EQ(rows[0]->getLabelLevel()->getString(), "LV20");
    EXPECT_EQ(rows[0]->getLabelDamage()->getString(), "1000");
    // The third row is the last with a medal and shows no number; the fourth is the first with a
    // number and no medal node. Together they pin the border between the two forms.
    EXPECT_TRUE(rows[2]->getNodeRank123()->isVisible());
    EXPECT_TRUE(rows[2]->getMedal(3)->isVisible());
    EXPECT_FALSE(rows[2]->getMedal(1)->isVisible());
    EXPECT_EQ(rows[2]->getRankNumLabel()->getString(), "");
    EXPECT_FALSE(rows[3]->getNodeRank123()->isVisible());
    EXPECT_EQ(rows[3]->getRankNumLabel()->getString(), "4");
    // The offset is the view's height less that of the rows. A view of 300 over rows of 400, for
    // instance, gives -100, which moves the content down until its upper edge meets the view's.
    EXPECT_FLOAT_EQ(ranking->getScrollView()->getContentOffset().y,
                    ranking->getScrollView()->getViewSize().height - 4 * unit.height)
        << "the top in view";

    // The two-label form: the killer or a place, and the damage with its share of the total.
    engine::RefPtr<engine::Label> name(engine::Label::createWithSystemFont("", "", 20));
    engine::RefPtr<engine::Label> share(engine::Label::createWithSystemFont("", "", 20));
    struct Share
    {
        int place;
        uint64_t total;
        const char* name;
        const char* damage;
    };
    // A place of -1 stands for the killer. 1000 of 4000 is 25.00%, 1000 of 3000 is 33.33%, and a
    // total of 0 must give 0.00% instead of a division by zero.
    const Share shares[] = {
        {-1, 4000, "击杀者 侠1", "总伤害:1000(25.00%)"},
        {2, 3000, "第2名 侠1", "总伤害:1000(33.33%)"},
        {1, 0, "第1名 侠1", "总伤害:1000(0.00%)"},
    };
    for (const Share& c : shares)
    {
        ranking->safeReset(list.at(0), name.get(), share.get(), c.total, c.place);
        EXPECT_EQ(name->getString(), c.name);
        EXPECT_EQ(share->getString(), c.damage);
    }

    // A points row (another ranking's) of place 0: the medal node with none.
    ZRN_BossDamageRankUnit::Record points;
    points.place = 0;
    points.name = "积分侠";
    points.value = "77";
    points.points = true;
    // The first row is reused on purpose: it showed the first medal and the damage picture before,
    // and both must be gone after the new record.
    rows[0]->setRankRecord(points);
    EXPECT_TRUE(rows[0]->getNodeRank123()->isVisible());
    for (int place = 1; place <= 3; ++place)
        EXPECT_FALSE(rows[0]->getMedal(place)->isVisible());
    EXPECT_TRUE(rows[0]->getSprIntegrate()->isVisible());
    EXPECT_FALSE(rows[0]->getSprDamage()->isVisible());
}

TEST_F(BossWindows, TheRankingButtonShowsTheCurrentOrTheLastEvent)
{
    ASSERT_TRUE(setServerTime(kStart));
    auto* window = enterBoss();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(boss()->getIsUnderWay());
    window->onDamageRankClicked(nullptr);
    ASSERT_TRUE(waitUntil([] { return hasFloating("上次挑战暂无数据"); })) << "no event yet";

    m_boss->open(600);
    // Brings the opening to the controller before the click, as the window was entered while the
    // event was closed.
    ASSERT_TRUE(pushPending());
    engine::Scene* mainScene = engine::Director::getInstance()->getRunningScene();
    window->onChanllengeClicked(nullptr);
    ASSERT_TRUE(waitUntil([] { return runningBattle() != nullptr; }));
    engine::Director::getInstance()->popScene();
    ASSERT_TRUE(runUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }, 60 * 5));
    window->onDamageRankClicked(nullptr);
    ASSERT_TRUE(waitUntil([] { return onScene<ZRN_WorldBossLayerDamageRank>() != nullptr; }));
    EXPECT_EQ(boss()->getDamageList().size(), 5u) << "the player and the four generated players";
    EXPECT_EQ(onScene<ZRN_WorldBossLayerDamageRank>()->getParent(), window) << "a child of the main window";
    // Closed here so that the wait after the event's end cannot be met by this ranking, but only
    // by a new one.
    onScene<ZRN_WorldBossLayerDamageRank>()->onCloseClick(nullptr);

    m_boss->close();
    ASSERT_TRUE(pushPending());
    // Searches again after each removal, so it clears the summaries one by one and stops when none
    // is left on the scene.
    for (auto* summary = onScene<ZRN_LayerDialogMessage>(); summary; summary = onScene<ZRN_LayerDialogMessage>())
        summary->removeFromParent();
    window->onDamageRankClicked(nullptr);
    ASSERT_TRUE(waitUntil([] { return onScene<ZRN_WorldBossLayerDamageRank>() != nullptr; }));
    EXPECT_EQ(boss()->getLastFight()->getDamageList().size(), 5u);
}

TEST_F(BossWindows, TheRewardButtonShowsTheBossRewardsWithThePlayersRank)
{
    // The reward ranges reach the controller through loading, so they are asked for and awaited
    // before the reward window is opened.
    boss()->onLoading();
    ASSERT_TRUE(waitUntil([] { return boss()->getRankRewards().size() == 3; }));
    // The fight gives the player damage and with it a rank; without one the rank awaited below
    // could stay 0.
    auto* window = fightOnce();
    ASSERT_NE(window, nullptr);

    window->onViewRewardClicked(nullptr);
    auto* view = onScene<ZRN_WorldBossLayerRewardView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getShowType(), ZRN_WorldBossLayerRewardView::kShowWorldBoss);
    ASSERT_TRUE(waitUntil([] { return boss()->getMyRank() != 0; }));
    // The controller's rank is awaited first, since a label compared too early could match a rank
    // of 0.
    ASSERT_TRUE(waitUntil([&] { return view->getLabelRank()->getString() == std::to_string(boss()->getMyRank()); }));
    EXPECT_GT(view->getNodeReward(0)->getChildrenCount(), 0u) << "the reward of the player's rank";
}
