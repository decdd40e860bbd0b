// The result fillers of every mode on the real result windows, the windows' ways out, and
// a battle with a filler played to its result and left.
#include "StageFixture.h"

#include "BodyWriter.h"
#include "GameFrame.h"

#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_PartnerDetail.h"
#include "battle/ZRN_ResultAbsolvedProxy.h"
#include "battle/ZRN_ResultArenaProxy.h"
#include "battle/ZRN_ResultBannerReward.h"
#include "battle/ZRN_ResultChanllengeProxy.h"
#include "battle/ZRN_ResultCoinFunctionProxy.h"
#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "battle/ZRN_ResultRecordProxy.h"
#include "battle/ZRN_ResultTrainerProxy.h"
#include "battle/ZRN_ResultWorldBossProxy.h"
#include "battle/ZRN_TeamCompareMaker.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_Window.h"
#include "social/ZRN_MailReward.h"

#include "base/RefArray.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using zrntest::BattleRecord;

namespace
{
// A comparison window that remembers what it was asked to show.
struct CompareLog
{
    // This count runs on through a whole test and is not reset between its blocks, while the other
    // fields hold the latest comparison only.
    int made = 0;
    size_t atkRows = 0;
    size_t defRows = 0;
    uint16_t firstDefType = 0;
    bool win = false;
    std::function<void()> onClose;
};

std::string bannerText(engine::Node* holder)
{
    // A missing holder and a holder without a banner give different texts, so a check for no
    // banner fails when the node itself is not there.
    if (!holder)
        return "<no holder>";
    for (engine::Node* child : holder->getChildren())
        if (auto* banner = dynamic_cast<ZRN_ResultBannerReward*>(child))
            return banner->getString();
    return "";
}

bool shown(engine::Node* node)
{
    return node && node->isVisible();
}

// The body as a received message, read from its first body byte.
void received(ZRN_MsgBuffer& buffer, const zrntest::BodyWriter& body)
{
    const zrntest::Bytes frame = zrntest::GameFrame{10000, 0, body.bytes()}.encode();
    // ASSERT_TRUE needs a function that returns void, and a failure here ends this helper only,
    // not the test that called it.
    ASSERT_TRUE(buffer.setReceivedFrame(frame.data(), frame.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
}

size_t cells(ZRN_ResultLayerWin* window)
{
    size_t count = 0;
    for (int i = 1; i <= ZRN_ResultLayerWin::kRewardHolders; ++i)
        count += window->getRewardHolder(i)->getChildren().size();
    return count;
}
} // namespace

// Runs the real result windows over the stage's scene, with the comparison window replaced by one
// that logs its input into m_compare. A test sets up a filler, passes it to open(), which fills a
// window from it, and then reads the window's nodes. The handlers of the buttons are called
// directly, without a touch.
class ResultTest : public StageFixture
{
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        ZRN_DataConfigure::getInstance()->load();
        // Logs what it was given, then returns a plain window named "compare", which the tests
        // look up in the node tree by that name.
        ZRN_TeamCompareMaker::install([this](const ZRN_TeamCompare& compare) -> ZRN_Window* {
            ++m_compare.made;
            m_compare.atkRows = compare.atkRows.size();
            m_compare.defRows = compare.defRows.size();
            m_compare.firstDefType = compare.defRows.empty() ? 0 : compare.defRows.front()->getTypeID();
            m_compare.win = compare.win;
            m_compare.onClose = compare.onClose;
            ZRN_Window* window = ZRN_Window::create();
            window->setName("compare");
            return window;
        });
    }
    void destroyExtraSingletons() override
    {
        // The order matters. The installed maker captures this fixture and the stored onClose may
        // hold on to other objects, so both go first. The windows leave the scene before their
        // references are dropped, and a frame runs before the tables and the base fixture's
        // singletons are destroyed.
        ZRN_TeamCompareMaker::install(nullptr);
        m_compare.onClose = nullptr;
        for (auto& window : m_windows)
            window->removeFromParent();
        m_windows.clear();
        runFrames(1);
        ZRN_DataConfigure::destroyInstance();
        StageFixture::destroyExtraSingletons();
    }

    // A result window over the running scene, filled by the filler.
    template <class W>
    W* open(ZRN_ResultLayerProxy* filler)
    {
        W* window = W::create();
        EXPECT_NE(window, nullptr);
        director()->getRunningScene()->addChild(window);
        // This reference keeps the window readable after it has closed and left the scene, until
        // teardown.
        m_windows.emplace_back(window);
        // The filler has to be set first, because onResetWnd is the call that fills the window
        // from it.
        window->setResultProxy(filler);
        window->onResetWnd();
        return window;
    }

    static engine::RefPtr<ZRN_BattleData> smallBattle(bool win)
    {
        // The small record has one attacker and two defenders, which the row counts in the friend
        // challenge rely on; only the winner is changed here.
        BattleRecord record = smallRecord({});
        record.attackerWon = win;
        return readRecord(record);
    }

    CompareLog m_compare;
    std::vector<engine::RefPtr<ZRN_ResultLayerBase>> m_windows;
};

TEST_F(ResultTest, DungeonWinsShowTheirStarsRoundsBannersAndCells)
{
    struct Case
    {
        uint8_t stars;
        int winType;
        const char* rounds;
    };
    // One star and no star share the narrow win and its round text; they differ only in the stars
    // shown.
    for (const Case& c : {Case{3, ZRN_ResultLayerWin::kPerfectWin, "5回合内通关"},
                          Case{2, ZRN_ResultLayerWin::kCoolWin, "10回合内通关"},
                          Case{1, ZRN_ResultLayerWin::kNarrowWin, "20回合内通关"},
                          Case{0, ZRN_ResultLayerWin::kNarrowWin, "20回合内通关"}})
    {
        // Widened to int so that the trace prints the number and not the character with that code.
        SCOPED_TRACE(int(c.stars));
        ZRN_RewardInfo* info = ZRN_RewardInfo::create();
        engine::RefArray* list = info->getRewardArray();
        list->addObject(ZRN_RewardData::createCoin(500));
        list->addObject(ZRN_RewardData::createExp(120));
        list->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindItem, 2001, 2));
        // An amount of 0 makes no cell. Coin and experience go to banners, so of these four
        // rewards just item 2001 gets one.
        list->addObject(ZRN_RewardData::create(ZRN_RewardData::kKindItem, 2002, 0));
        ZRN_ResultAbsolvedProxy filler;
        filler.setStar(c.stars);
        filler.setRewardInfo(info);
        auto* window = open<ZRN_ResultLayerWin>(&filler);
        EXPECT_EQ(window->getWinType(), c.winType);
        EXPECT_EQ(window->getNodeTitle()->getChildren().size(), 1u);
        EXPECT_TRUE(shown(window->getNodeRound()));
        EXPECT_EQ(window->getLabelRound()->getString(), c.rounds);
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(shown(window->getStar(star)), star <= c.stars) << star;
        EXPECT_EQ(bannerText(window->getBannerHolder(1)), "500");
        EXPECT_EQ(bannerText(window->getBannerHolder(2)), "120");
        EXPECT_TRUE(shown(window->getNodeRewardItems()));
        EXPECT_EQ(window->getRewardHolder(1)->getChildren().size(), 1u) << "item 2001";
        EXPECT_EQ(cells(window), 1u) << "coin, experience and the empty item make no cell";
    }
}

TEST_F(ResultTest, EveryModeFillsItsWindows)
{
    auto record = smallBattle(false);
    engine::RefVector<ZRN_RewardData> ten;
    // Ten items, ids 2001 to 2010, are two more than the eight cells the window fills.
    for (uint16_t i = 0; i < 10; ++i)
        ten.pushBack(ZRN_RewardData::create(ZRN_RewardData::kKindItem, static_cast<uint16_t>(2001 + i), 1));

    {
        SCOPED_TRACE("daily challenge");
        ZRN_ResultCoinFunctionProxy filler;
        filler.setCoin(300);
        filler.setRewardData(ten);
        auto* win = open<ZRN_ResultLayerWin>(&filler);
        EXPECT_EQ(cells(win), 8u);
        EXPECT_EQ(bannerText(win->getBannerHolder(1)), "300");
        EXPECT_EQ(win->getWinType(), ZRN_ResultLayerWin::kCoolWin);
        // A filler with nothing set still opens a window, with the item row hidden and no banner
        // for 0 coins.
        ZRN_ResultCoinFunctionProxy empty;
        auto* bare = open<ZRN_ResultLayerWin>(&empty);
        EXPECT_FALSE(shown(bare->getNodeRewardItems()));
        EXPECT_EQ(bannerText(bare->getBannerHolder(1)), "") << "no coin, no banner";
        auto* lose = open<ZRN_ResultLayerLose>(&filler);
        EXPECT_EQ(bannerText(lose->getNodeReward1()), "300");
        EXPECT_TRUE(shown(lose->getNodeTip()));
        EXPECT_EQ(lose->getLoseType(), ZRN_ResultLayerLose::kDefeat);
    }
    {
        SCOPED_TRACE("trainer road");
        ZRN_MailReward* block = ZRN_MailReward::create();
        zrntest::BodyWriter body;
        // A block is an item count with a u16 id and a u32 amount for each, then the same for
        // partners, here none. The ids are those of coin and experience, so the two entries must
        // come out as banners of 100 and 50.
        body.u16(2).u16(ZRN_DataConfigure::getInstance()->getItemCoinID()).u32(100);
        body.u16(ZRN_DataConfigure::getInstance()->getRoleExpID()).u32(50);
        body.u16(0);
        ZRN_MsgBuffer buffer;
        received(buffer, body);
        ASSERT_TRUE(block->readMsgBuffer(buffer));
        ZRN_ResultTrainerProxy filler;
        filler.setMailReward(block);
        auto* lose = open<ZRN_ResultLayerLose>(&filler);
        EXPECT_EQ(bannerText(lose->getNodeReward1()), "100");
        EXPECT_EQ(bannerText(lose->getNodeReward2()), "50");
        auto* win = open<ZRN_ResultLayerWin>(&filler);
        EXPECT_TRUE(shown(win->getNodeBoss()));
        EXPECT_EQ(win->getLabelBossDamage()->getString(), "挑战胜利，可领取对应宝箱");
    }
    {
        SCOPED_TRACE("friend challenge");
        ZRN_ResultChanllengeProxy filler;
        filler.setCoin(20);
        filler.setReputation(7);
        filler.setName("张三");
        filler.setRecord(record.get());
        auto* win = open<ZRN_ResultLayerWin>(&filler);
        EXPECT_EQ(win->getLabelRound()->getString(), "挑战 张三 成功");
        EXPECT_EQ(bannerText(win->getBannerHolder(2)), "7");
        auto* lose = open<ZRN_ResultLayerLose>(&filler);
        EXPECT_FALSE(shown(lose->getBtnCenter()));
        EXPECT_TRUE(shown(lose->getBtnOnceMore()));
        EXPECT_TRUE(shown(lose->getBtnRight()));
        // The comparison is built from the filler's record, hence one attacker row and two
        // defender rows.
        lose->onOnceMoreClicked(nullptr, engine::ControlEvent::TouchUpInside);
        EXPECT_EQ(m_compare.made, 1);
        EXPECT_EQ(m_compare.atkRows, 1u);
        EXPECT_EQ(m_compare.defRows, 2u);
        EXPECT_NE(findNode(lose, "compare"), nullptr) << "pushed over the result";
    }
    {
        SCOPED_TRACE("world boss");
        ZRN_ResultWorldBossProxy filler;
        // This is above the 32-bit limit of 4294967295, so the damage has to stay 64 bits wide
        // from the filler to the banner.
        filler.setHarm(5000000000ull);
        filler.setCoin(9);
        auto* win = open<ZRN_ResultLayerWin>(&filler);
        EXPECT_EQ(bannerText(win->getBannerHolder(1)), "5000000000");
        EXPECT_EQ(bannerText(win->getBannerHolder(2)), "9");
        EXPECT_EQ(win->getWinType(), ZRN_ResultLayerWin::kBossResult);
        // This window gets no close callback, so when its time is up it takes itself off the
        // scene, which the last check of the block waits for.
        auto* lose = open<ZRN_ResultLayerLose>(&filler);
        EXPECT_EQ(lose->getLoseType(), ZRN_ResultLayerLose::kBossResult);
        int closes = 0;
        win->setCloseCallBack([&](ZRN_ResWindow*) { ++closes; });
        // The timed close must not come during this run, but it has to come within the wait that
        // follows.
        runGame(4.5f);
        EXPECT_EQ(closes, 0);
        ASSERT_TRUE(runUntil([&] { return closes > 0; }, 60 * 2));
        win->onOkClicked(nullptr, engine::ControlEvent::TouchUpInside);
        EXPECT_EQ(closes, 1) << "a press after the timed close leaves no second time";
        ASSERT_TRUE(runUntil([&] { return lose->getParent() == nullptr; }, 60 * 2));
    }
    {
        SCOPED_TRACE("arena");
        auto won = smallBattle(true);
        ZRN_ResultArenaProxy filler;
        filler.setRecord(won.get());
        filler.setCurrentRank(12);
        filler.setUpRank(3);
        filler.setRepu(40);
        filler.setName("李四");
        auto* win = open<ZRN_ResultLayerWin>(&filler);
        EXPECT_FALSE(shown(win->getBtnCenter()));
        EXPECT_TRUE(shown(win->getBtnLeft()));
        EXPECT_EQ(win->getLabelRank()->getString(), "12");
        EXPECT_EQ(win->getLabelUpRank()->getString(), "3");
        EXPECT_EQ(bannerText(win->getBannerHolder(1)), "40");
        EXPECT_EQ(win->getLabelRound()->getString(), "挑战 李四 成功");
        // The other team arrives: its rows are the defender's, the record's the attacker's.
        zrntest::BodyWriter team;
        // The u16 2 that ends this line is the number of rows. Each row is three u16 values with
        // the type last, so the first row, 1, 30, 1003, must give 1003 as the first defender type.
        team.u32(1).str("李四").u16(0).u64(0).u16(2);
        team.u16(1).u16(30).u16(1003).u16(2).u16(31).u16(1002);
        deliver(&filler, ZRN_ResultArenaProxy::kOtherTeamMsg, team.bytes());
        // Two in all, as the friend challenge above made the first. No button is pressed here: the
        // arriving message alone brings up the comparison.
        EXPECT_EQ(m_compare.made, 2);
        EXPECT_EQ(m_compare.defRows, 2u);
        EXPECT_EQ(m_compare.firstDefType, 1003);
        EXPECT_TRUE(m_compare.win);
    }
}

TEST_F(ResultTest, AReplayEndsOnTheComparisonWhichLeavesAsTheWindowWould)
{
    auto record = smallBattle(true);
    ZRN_ResultRecordProxy filler;
    filler.setRecord(record.get());
    int closes = 0;
    // Built without open(), which resets the window at once: here the close callback has to be in
    // place before onResetWnd swaps the window for the comparison.
    ZRN_ResultLayerWin* window = ZRN_ResultLayerWin::create();
    // The swap takes the window off its parent, so this reference keeps it alive for the checks
    // and for the close that comes later.
    engine::RefPtr<ZRN_ResultLayerWin> keep(window);
    director()->getRunningScene()->addChild(window);
    window->setCloseCallBack([&](ZRN_ResWindow*) { ++closes; });
    window->setResultProxy(&filler);
    window->onResetWnd();
    EXPECT_EQ(window->getParent(), nullptr) << "replaced";
    EXPECT_NE(findNode(director()->getRunningScene(), "compare"), nullptr);
    ASSERT_TRUE(m_compare.onClose);
    // Closing the comparison runs the close callback of the window it replaced, and a second close
    // must not run it again.
    m_compare.onClose();
    m_compare.onClose();
    EXPECT_EQ(closes, 1);

    // Without a record, or without a comparison, the window stays.
    ZRN_ResultRecordProxy bare;
    auto* plain = open<ZRN_ResultLayerWin>(&bare);
    EXPECT_NE(plain->getParent(), nullptr);
}

TEST_F(ResultTest, TitlesBannersAndButtonsWithoutCallbacks)
{
    auto* win = open<ZRN_ResultLayerWin>(nullptr);
    win->setWinType(ZRN_ResultLayerWin::kCoolWin);
    EXPECT_EQ(win->getNodeTitle()->getChildren().size(), 1u);
    // No title belongs to type 5, so the old one is taken away and nothing replaces it. The same
    // holds for type 2 on the lose window.
    win->setWinType(5);
    EXPECT_TRUE(win->getNodeTitle()->getChildren().empty());
    auto* lose = open<ZRN_ResultLayerLose>(nullptr);
    lose->setLoseType(ZRN_ResultLayerLose::kDefeat);
    EXPECT_EQ(lose->getNodeTitle()->getChildren().size(), 1u);
    lose->setLoseType(2);
    EXPECT_TRUE(lose->getNodeTitle()->getChildren().empty());
    lose->onOnceMoreClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_NE(lose->getParent(), nullptr) << "once more without callback does nothing";

    ZRN_ResultBannerReward* damage = ZRN_ResultBannerReward::createDamage();
    ASSERT_NE(damage, nullptr);
    // This value needs more than 32 bits, and the 4000000000 below is past the signed 32-bit
    // maximum of 2147483647, so a narrower or signed type would show another number.
    damage->setValue64(12345678901234ull);
    EXPECT_EQ(damage->getString(), "12345678901234");
    damage->setValue(4000000000u);
    EXPECT_EQ(damage->getString(), "4000000000");
    EXPECT_EQ(ZRN_ResultBannerReward::create("res/none.ccbi"), nullptr);

    win->onOkClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(win->getParent(), nullptr) << "without close callback the window closes itself";
}

TEST_F(ResultTest, MailRewardBlocksAppendAndListItemsBeforePartners)
{
    ZRN_MailReward* reward = ZRN_MailReward::create();
    EXPECT_FALSE(reward->hasReward());
    zrntest::BodyWriter body;
    // Each of these two lines is one block, items before partners: item 2001 with partner 1002,
    // then item 2002 with no partner. Both sit in one buffer, and each readMsgBuffer goes on from
    // where the last one stopped.
    body.u16(1).u16(2001).u32(3).u16(1).u16(1002).u32(1);
    body.u16(1).u16(2002).u32(4).u16(0);
    ZRN_MsgBuffer buffer;
    received(buffer, body);
    ASSERT_TRUE(reward->readMsgBuffer(buffer));
    ASSERT_TRUE(reward->readMsgBuffer(buffer));
    // Nothing is left to read. The failed call keeps the rewards gathered so far, as the three
    // entries below show; partner 1002 arrived before item 2002 but is listed after it.
    EXPECT_FALSE(reward->readMsgBuffer(buffer)) << "a missing block is not complete";
    engine::RefVector<ZRN_RewardData> all;
    reward->getAllReward(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->getValue(), 2001);
    EXPECT_EQ(all[1]->getValue(), 2002);
    EXPECT_EQ(all[2]->getValue(), 1002);
    EXPECT_EQ(all[2]->getType(), ZRN_RewardData::kKindPartner);
    EXPECT_EQ(reward->getPartnerList().size(), 1u);
}

// A battle with a filler ends on its result window; two leave triggers pop the battle once.
TEST_F(ResultTest, ABattleEndsOnItsResultAndTwoLeaveTriggersPopItOnce)
{
    engine::Scene* base = director()->getRunningScene();
    for (bool win : {true, false})
    {
        SCOPED_TRACE(win);
        BattleRecord generated = smallRecord({});
        generated.attackerWon = win;
        auto record = readRecord(generated);
        ZRN_BattleInfo* info = ZRN_BattleInfo::create();
        info->setBattleData(record.get());
        ZRN_BattleScene* battle = ZRN_BattleScene::scene(info);
        ASSERT_NE(battle, nullptr);
        engine::RefPtr<ZRN_BattleScene> keep(battle);
        auto filler = std::make_shared<ZRN_ResultChanllengeProxy>();
        filler->setName("王五");
        battle->setResultWinProxy(filler);
        ASSERT_TRUE(pushBattleScene(battle));
        battle->start(ZRN_BattleLogic::kStartDelay);
        ZRN_ResultLayerBase* result = nullptr;
        // The search writes the window it finds into result, and as long as there is none, the
        // failed cast leaves result null. The limit has to cover the start delay and the whole
        // playback.
        ASSERT_TRUE(runUntil(
            [&] {
                for (engine::Node* child : battle->getRootNode()->getChildren())
                    if ((result = dynamic_cast<ZRN_ResultLayerBase*>(child)))
                        return true;
                return false;
            },
            60 * 30));
        EXPECT_EQ(dynamic_cast<ZRN_ResultLayerWin*>(result) != nullptr, win);
        EXPECT_EQ(result->getResultProxy(), filler.get());
        runGame(2.0f);
        EXPECT_EQ(director()->getRunningScene(), battle) << "a battle with a result waits for the player";
        // Both triggers come with no frame between them. If each popped a scene, base would go
        // too, and a late second pop would show in the three extra frames below.
        result->goClose();
        battle->onLeaveClicked(nullptr);
        ASSERT_TRUE(runUntil([&] { return director()->getRunningScene() == base; }, 60 * 5));
        runFrames(3);
        EXPECT_EQ(director()->getRunningScene(), base) << "popped once: the scene below stays";
    }
}

TEST_F(ResultTest, AnAdviceButtonLeavesTheBattleOnce)
{
    engine::Scene* base = director()->getRunningScene();
    engine::Scene* battle = engine::Scene::create();
    director()->pushScene(battle);
    // A pushed scene becomes the running one only on a later frame, so the test waits for it
    // before it adds the window.
    ASSERT_TRUE(runUntil([&] { return director()->getRunningScene() == battle; }, 10));
    ZRN_ResultLayerLose* lose = ZRN_ResultLayerLose::create();
    battle->addChild(lose);
    int closes = 0;
    lose->setCloseCallBack([&](ZRN_ResWindow*) { ++closes; });
    // The first button uses up the window's one way out. The second button and goClose must then
    // neither pop base nor run the close callback.
    lose->onClick3(nullptr, engine::ControlEvent::TouchUpInside);
    lose->onClick1(nullptr, engine::ControlEvent::TouchUpInside);
    lose->goClose();
    EXPECT_EQ(closes, 0) << "the advice button was the one way out";
    ASSERT_TRUE(runUntil([&] { return director()->getRunningScene() == base; }, 10));
    runFrames(3);
    EXPECT_EQ(director()->getRunningScene(), base);
}
