#include "CampaignFixture.h"

#include "BattleRecord.h"
#include "GateMessages.h"
#include "HostileRecords.h"
#include "PopUps.h"
#include "adventure/ZRN_AbsolvedLayerDungeon.h"
#include "items/ZRN_ItemCollection.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_AdventureLayerChapter.h"
#include "adventure/ZRN_AdventureLayerMain.h"
#include "adventure/ZRN_AdventureNodeChapter.h"
#include "adventure/ZRN_AdventureNoderDungeon.h"
#include "adventure/ZRN_BattleProgress.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "adventure/ZRN_TableView.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultAbsolvedProxy.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_LayoutCache.h"
#include "player/ZRN_RoleData.h"
#include "scene/Director.h"
#include "scene/TransitionFadeUp.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using zrntest::BodyWriter;

namespace
{
class CampaignWindows : public CampaignFixture
{
protected:
    void SetUp() override
    {
        CampaignFixture::SetUp();
        loadSamplePlayer();
    }

    // The chapter nodes of the list by chapter id.
    static std::map<uint32_t, ZRN_AdventureNodeChapter*> chapterNodes(ZRN_AdventureLayerMain* list)
    {
        std::map<uint32_t, ZRN_AdventureNodeChapter*> nodes;
        for (engine::TableViewCell* cell : list->getTableView()->getCellsInUse())
            if (auto* node = dynamic_cast<ZRN_AdventureNodeChapter*>(cell->getChildByTag(ZRN_AdventureLayerMain::kCellTag)))
                nodes[node->getChapterData()->getId()] = node;
        return nodes;
    }

    static ZRN_AdventureNoderDungeon* dungeonNode(ZRN_AdventureLayerChapter* map, int index)
    {
        return dynamic_cast<ZRN_AdventureNoderDungeon*>(map->getMapContainer()->getChildByTag(index));
    }

    // The popup of the map's dungeon, opened by its node.
    ZRN_AbsolvedLayerDungeon* tapDungeon(ZRN_AdventureLayerChapter* map, int index)
    {
        ZRN_AdventureNoderDungeon* node = dungeonNode(map, index);
        if (!node)
            return nullptr;
        node->onDungeonClicked(nullptr);
        for (engine::Node* child : map->getChildren())
            if (auto* popup = dynamic_cast<ZRN_AbsolvedLayerDungeon*>(child))
                return popup;
        return nullptr;
    }

    // Starts the popup's fight through the stand-in; the fade to the battle, or null.
    engine::TransitionFadeUp* challenge(ZRN_AbsolvedLayerDungeon* popup)
    {
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* before = director->getRunningScene();
        popup->onChallengeClicked(nullptr, engine::ControlEvent::TouchUpInside);
        if (!waitUntil([&] { return director->getRunningScene() != before; }))
            return nullptr;
        return dynamic_cast<engine::TransitionFadeUp*>(director->getRunningScene());
    }

    // Where the battle record stands in the fight reply: after u8 result and u16 1.
    static constexpr size_t kRecordAt = 3;

    // Opens the sample's first chapter and fights its first dungeon, the stand-in's fight reply
    // changed as `change` makes it; the battle about to start (null when none did) and the scene
    // it will return to.
    ZRN_BattleScene* fightWithTheReplyChanged(zrntest::GameServer::BodyChange change, engine::Scene*& mainScene)
    {
        ZRN_AdventureLayerChapter* map = openFirstChapterOfSample();
        if (!map)
            return nullptr;
        m_server.hostileOnce(ZRN_FunctionAbsolved::kFightReply, std::move(change));
        engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(tapDungeon(map, 0));
        if (!popup)
            return nullptr;
        mainScene = engine::Director::getInstance()->getRunningScene();
        engine::TransitionFadeUp* fade = challenge(popup.get());
        return fade ? dynamic_cast<ZRN_BattleScene*>(fade->getInScene()) : nullptr;
    }

    static bool hasFloating(const std::string& text)
    {
        const std::vector<std::string> messages = PopUps::floatingMessages();
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }

    ZRN_AdventureLayerChapter* openFirstChapterOfSample()
    {
        m_pCampaign->onLoading();
        if (!waitUntil([&] { return m_pCampaign->getBattleProgress(1) != nullptr; }))
            return nullptr;
        if (!enterCampaign())
            return nullptr;
        return openChapter(101);
    }
};

TEST_F(CampaignWindows, ChapterListShowsTheReachedChaptersWithTheirMarks)
{
    deliver(m_pCampaign, progress({{1, 100201, 102, 3}, {2, 200101, 201, 2}}));
    ZRN_AdventureLayerMain* list = enterCampaign();
    ASSERT_NE(list, nullptr);
    const auto nodes = chapterNodes(list);
    ASSERT_EQ(nodes.size(), 3u) << "101 and 102 reached, 103 the next";
    EXPECT_TRUE(nodes.at(101)->isEnabled());
    EXPECT_TRUE(nodes.at(101)->getNodePass()->isVisible());
    EXPECT_EQ(nodes.at(101)->getNodeActivate()->getChildrenCount(), 0u);
    EXPECT_TRUE(nodes.at(102)->isEnabled());
    EXPECT_FALSE(nodes.at(102)->getNodePass()->isVisible());
    EXPECT_EQ(nodes.at(102)->getNodeActivate()->getChildrenCount(), 1u);
    EXPECT_FALSE(nodes.at(103)->isEnabled());
    EXPECT_FALSE(nodes.at(103)->getNodeCloud()->isVisible());

    // A locked chapter names the one before it.
    list->onChapterClicked(ZRN_AdvantureConfigure::getInstance()->getChapterDataById(103));
    EXPECT_TRUE(hasFloating("通关青竹林开启"));
    EXPECT_FALSE(PopUps::hasLoading());

    // All passed: no current chapter, every chapter cleared.
    deliver(m_pCampaign, progress({{1, 100201, 102, 3, true}}));
    list = enterCampaign();
    for (const auto& [id, node] : chapterNodes(list))
    {
        EXPECT_TRUE(node->getNodePass()->isVisible()) << id;
        EXPECT_EQ(node->getNodeActivate()->getChildrenCount(), 0u) << id;
    }
}

TEST_F(CampaignWindows, TheDifficultTabWaitsForItsLevelAndKeepsItsOffset)
{
    zrntest::SampleGates gates;
    gates.hardDungeonLevel = 30;
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(gates));
    deliver(m_pCampaign, progress({{1, 100201, 102, 3}, {2, 200101, 201, 2}}));
    ZRN_AdventureLayerMain* list = enterCampaign();
    ASSERT_NE(list, nullptr);
    list->onHardClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(hasFloating("30级开启困难难度副本，大侠快去提升等级吧！"));
    EXPECT_EQ(m_pCampaign->getDefaultType(), 0);
    EXPECT_EQ(chapterNodes(list).size(), 3u);

    gates.hardDungeonLevel = 20;
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(gates));
    list->onHardClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(m_pCampaign->getDefaultType(), 1);
    const auto nodes = chapterNodes(list);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes.begin()->first, 201u);
    EXPECT_GE(m_pCampaign->getHardOffset().x, 0.f) << "the computed offset is kept";
    list->onNormalClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(m_pCampaign->getDefaultType(), 0);
    EXPECT_LT(m_pCampaign->getNormalOffset().x, 0.f) << "the normal tab keeps none";

    // Entering from home again opens the normal list with both offsets unset.
    m_pCampaign->setDefaultType(1);
    list = enterCampaign();
    EXPECT_EQ(m_pCampaign->getDefaultType(), 0);
    EXPECT_EQ(chapterNodes(list).begin()->first, 101u);
}

TEST_F(CampaignWindows, ADungeonFightFromTheMapToTheBattleAndBackMovesTheProgressOn)
{
    ZRN_AdventureLayerChapter* map = openFirstChapterOfSample();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getChapterData()->getId(), 101u);
    ZRN_AdventureNoderDungeon* first = dungeonNode(map, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isActive());
    EXPECT_FALSE(first->isGray());
    EXPECT_TRUE(dungeonNode(map, 1)->isGray()) << "beyond the current dungeon";

    engine::RefPtr<ZRN_AbsolvedLayerDungeon> popup(tapDungeon(map, 0));
    ASSERT_NE(popup, nullptr);
    engine::Scene* mainScene = engine::Director::getInstance()->getRunningScene();
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    const uint32_t energy = role->getEnergy(), coins = role->getCoin();
    // The battle fades up over the 0.8 s it waits before it starts.
    engine::TransitionFadeUp* fade = challenge(popup.get());
    ASSERT_NE(fade, nullptr);
    // The won fight's pushes: the strip's energy and coins follow at once.
    EXPECT_TRUE(waitUntil([&] { return role->getEnergy() == energy - 6 && role->getCoin() == coins + 300; }))
        << role->getEnergy() << " energy, " << role->getCoin() << " coins";
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.8f);
    auto* battle = dynamic_cast<ZRN_BattleScene*>(fade->getInScene());
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(waitUntil([&] { return engine::Director::getInstance()->getRunningScene() == battle; }));
    EXPECT_EQ(battle->getBattleInfo()->getTopText(), "山门");
    EXPECT_FALSE(battle->getBattleInfo()->getCanSkipBattle()) << "a first fight cannot be skipped";
    EXPECT_NE(std::dynamic_pointer_cast<ZRN_ResultAbsolvedProxy>(battle->getResultWinProxy()), nullptr)
        << "the fight ends on the dungeon's result";
    EXPECT_TRUE(waitUntil([&] { return popup->getParent() == nullptr; })) << "the accepted fight closes the popup";

    // The stand-in's record: the sample team beats the beggar.
    const auto won = m_campaign->dungeon(100101);
    ASSERT_NE(won, nullptr);
    ZRN_BattleChpterInfo* record = map->getChapterInfo();
    ZRN_Dungeon* local = record->queryDungeon(100101);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->getBestScore(), won->bestScore);
    EXPECT_EQ(local->getLeftTimes(), 9u);
    EXPECT_EQ(local->getDungeonResetTimes(), 2u) << "the resets of the sample player's VIP 3";
    EXPECT_EQ(m_pCampaign->getBattleProgress(1)->getDungeonID(), 100102u);

    battle->onLeaveClicked(nullptr);
    ASSERT_TRUE(waitUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }));
    EXPECT_EQ(dungeonNode(map, 0)->getShownStars(), won->bestScore);
    EXPECT_FALSE(dungeonNode(map, 0)->isActive()) << "a dungeon with stars is no longer marked";
    EXPECT_TRUE(dungeonNode(map, 1)->isActive());
    EXPECT_FALSE(dungeonNode(map, 1)->isGray());
    EXPECT_EQ(m_campaign->currentDungeon(1), 100102u);
}

// The stand-in's fight reply with the action count of its battle record raised to 65,535: the
// battle plays the steps the bytes hold, never tens of thousands of empty ones, and the broken
// record can be skipped though the dungeon was never won with three stars.
TEST_F(CampaignWindows, CountsBeyondPayloadInTheBattleRecordPlayOnlyTheStepsItHolds)
{
    auto sent = std::make_shared<zrntest::Bytes>();
    engine::Scene* mainScene = nullptr;
    ZRN_BattleScene* battle = fightWithTheReplyChanged([sent](const zrntest::Bytes& body) {
        *sent = body;
        return zrntest::HostileRecords::actionsBeyondPayload(kRecordAt)(body);
    }, mainScene);
    ASSERT_NE(battle, nullptr);

    // The record as the stand-in wrote it, read whole.
    ASSERT_GT(sent->size(), kRecordAt);
    const zrntest::Bytes wire =
        zrntest::GameFrame{0, 0, zrntest::Bytes(sent->begin() + kRecordAt, sent->end())}.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    engine::RefPtr<ZRN_BattleData> whole = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    ASSERT_TRUE(whole->readMsgBuffer(buffer));
    ASSERT_TRUE(whole->isComplete());
    ASSERT_GT(whole->getActionCount(), 0);

    const ZRN_BattleData* played = battle->getBattleInfo()->getBattleData();
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(played->isComplete());
    // The real steps, then the record's tail read as steps until one no longer fits.
    EXPECT_GE(played->getActionCount(), whole->getActionCount());
    EXPECT_LE(played->getActionCount(), whole->getActionCount() + 8);
    EXPECT_FALSE(battle->getBattleInfo()->getCanSkipBattle()) << "a first fight's own gate";

    ASSERT_TRUE(waitUntil([&] { return battle->getStepIndex() > 0; }));
    EXPECT_TRUE(battle->skipBattle()) << "a broken record can be skipped";
    battle->onLeaveClicked(nullptr);
    ASSERT_TRUE(waitUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }));
}

// The stand-in's fight reply with every field of its battle record's fighters zero but their
// distinct ids: the battle is built with each fighter kept by its id, runs, and can be left.
TEST_F(CampaignWindows, ZeroRecordsInTheBattleRecordKeepEveryFighterAndTheBattleCanBeLeft)
{
    auto sent = std::make_shared<zrntest::Bytes>();
    engine::Scene* mainScene = nullptr;
    ZRN_BattleScene* battle = fightWithTheReplyChanged([sent](const zrntest::Bytes& body) {
        *sent = zrntest::HostileRecords::zeroFighters(kRecordAt)(body);
        return *sent;
    }, mainScene);
    ASSERT_NE(battle, nullptr);

    // The fighters' ids as sent: u16 n, then n fighters of 35 bytes, each led by its u64 id.
    ASSERT_GT(sent->size(), kRecordAt + 2);
    const size_t fighters = (static_cast<size_t>((*sent)[kRecordAt]) << 8) | (*sent)[kRecordAt + 1];
    ASSERT_GT(fighters, 1u);
    const ZRN_BattleData* played = battle->getBattleInfo()->getBattleData();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->isComplete());
    ASSERT_EQ(played->getActors().size(), fighters);
    for (size_t i = 0; i < fighters; ++i)
    {
        uint64_t id = 0;
        for (size_t b = 0; b < 8; ++b)
            id = (id << 8) | (*sent)[kRecordAt + 2 + 35 * i + b];
        const ZRN_BattleActor* actor = played->getActors()[i].get();
        EXPECT_EQ(actor->getPetId(), id);
        EXPECT_EQ(actor->getPetTypeId(), 0);
        EXPECT_EQ(actor->getPetMaxHp(), 0u);
    }

    ASSERT_TRUE(waitUntil([&] { return engine::Director::getInstance()->getRunningScene() == battle; }));
    // Every step plays on fighters of no HP.
    EXPECT_TRUE(runUntil([&] { return battle->getStepIndex() >= played->getActionCount(); }, 60 * 600));
    battle->onLeaveClicked(nullptr);
    ASSERT_TRUE(waitUntil([&] { return engine::Director::getInstance()->getRunningScene() == mainScene; }));
}

// The fault cases of the chapter windows, one row each.
class CampaignFaults;
struct FaultCase
{
    const char* name;
    void (*run)(CampaignFaults& test);
};

class CampaignFaults : public CampaignWindows, public ::testing::WithParamInterface<FaultCase>
{
public:
    using CampaignWindows::deliver;
    using CampaignWindows::progress;
    using CampaignWindows::chapterDetail;
    using CampaignWindows::fightWithoutRecord;
    using CampaignWindows::enterCampaign;
    using CampaignWindows::currentMap;
    using CampaignWindows::waitUntil;
    using CampaignWindows::m_pCampaign;
    using CampaignWindows::m_pScene;
    using CampaignWindows::hasFloating;
    using CampaignWindows::dungeonNode;
    using CampaignWindows::runFrames;
    using CampaignWindows::detailLayer;

    // The map of the chapter, with the record the detail gave, opened at once.
    ZRN_AdventureLayerChapter* openMap(uint32_t chapter)
    {
        ZRN_AdventureLayerMain* list = enterCampaign();
        if (!list)
            return nullptr;
        list->onChapterClicked(ZRN_AdvantureConfigure::getInstance()->getChapterDataById(chapter));
        deliver(m_pCampaign, chapterDetail(static_cast<uint8_t>(chapter / 100), chapter, 0, {}, 0));
        deliver(list, chapterDetail(static_cast<uint8_t>(chapter / 100), chapter, 0, {}, 0));
        runFrames(2);
        return currentMap();
    }
};

TEST_P(CampaignFaults, Case)
{
    GetParam().run(*this);
}

void fightReplyWithoutRecord(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{1, 100101, 101, 4}}));
    ZRN_AdventureLayerChapter* map = t.openMap(101);
    ASSERT_NE(map, nullptr);
    engine::Scene* mainScene = engine::Director::getInstance()->getRunningScene();
    map->onDungeonChanllenge(map->getChapterData()->getDungeonById(100101));
    // Won with 2 stars, two windfall lists: the rewards queue behind nothing and show at once.
    BodyWriter body;
    body.u8(1).u16(0).u16(0).u8(2).u16(1);
    body.u32(100).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    t.deliver(map, body.frame(ZRN_FunctionAbsolved::kFightReply));
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), mainScene) << "no battle without a record";
    // Without a record the fight counts as not won: nothing moves on, the stars stay.
    EXPECT_EQ(t.m_pCampaign->getBattleProgress(1)->getDungeonID(), 100101u);
    EXPECT_EQ(map->getPendingCount(), 0u);
    bool shown = false;
    for (engine::Node* child : t.detailLayer(t.m_pScene)->getChildren())
        shown = shown || dynamic_cast<ZRN_LayerIconRewardMore*>(child) != nullptr;
    EXPECT_TRUE(shown) << "the windfall window was shown at once";
}

// A windfall count beyond the bytes: the one list sent is shown, and no empty list is read for
// the rest of the count (each would add four icons; a count of 65,535 ran out of memory).
void windfallCountBeyondTheBytesReadsWhatIsThere(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{1, 100101, 101, 4}}));
    ZRN_AdventureLayerChapter* map = t.openMap(101);
    ASSERT_NE(map, nullptr);
    map->onDungeonChanllenge(map->getChapterData()->getDungeonById(100101));
    BodyWriter body;
    body.u8(1).u16(0).u16(0).u8(2).u16(50);
    body.u32(100).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    t.deliver(map, body.frame(ZRN_FunctionAbsolved::kFightReply));
    ZRN_LayerIconRewardMore* more = nullptr;
    for (engine::Node* child : t.detailLayer(t.m_pScene)->getChildren())
        if (auto* box = dynamic_cast<ZRN_LayerIconRewardMore*>(child))
            more = box;
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more->getScrollView()->getContainer(), nullptr);
    EXPECT_EQ(more->getScrollView()->getContainer()->getChildrenCount(), 4u) << "one list's coins, exp, gold, reputation";
}

// A battle scene that cannot be built (its stage layout unreadable): nothing is pushed, and the
// queued windows show as after a fight without a record.
void unbuildableBattleSceneStartsNoBattle(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{1, 100101, 101, 4}}));
    ZRN_AdventureLayerChapter* map = t.openMap(101);
    ASSERT_NE(map, nullptr);
    engine::Scene* mainScene = engine::Director::getInstance()->getRunningScene();
    map->onDungeonChanllenge(map->getChapterData()->getDungeonById(100101));
    zrntest::BattleRecord record;
    record.actors = {{11, 1001, 1, 100, 100, 0, 1, 10, 1}};
    record.attackerWon = true;
    record.rounds = {1};
    BodyWriter body;
    body.u8(1).u16(1).raw(record.encode()).u16(0).u8(3).u16(1);
    body.u32(100).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    const std::string stage = ZRN_BattleLayerMain::kLayoutFile;
    const std::string garbage = "not a layout";
    ZRN_LayoutCache::insert(stage, std::make_shared<const std::vector<unsigned char>>(garbage.begin(), garbage.end()));
    ASSERT_EQ(ZRN_BattleScene::scene(ZRN_BattleInfo::create()), nullptr);
    t.deliver(map, body.frame(ZRN_FunctionAbsolved::kFightReply));
    ZRN_LayoutCache::clear();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), mainScene);
    EXPECT_EQ(map->getPendingCount(), 0u);
    bool shown = false;
    for (engine::Node* child : t.detailLayer(t.m_pScene)->getChildren())
        shown = shown || dynamic_cast<ZRN_LayerIconRewardMore*>(child) != nullptr;
    EXPECT_TRUE(shown) << "the windfall window was shown at once";
}

void enterChapterIsCancelledWithItsWindow(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{1, 100101, 101, 4}}));
    engine::RefPtr<ZRN_AdventureLayerMain> list(t.enterCampaign());
    ASSERT_NE(list, nullptr);
    // A chapter detail with no chapter chosen opens nothing.
    t.deliver(list.get(), t.chapterDetail(1, 101, 0, {}, 4));
    t.runFrames(2);
    EXPECT_EQ(t.currentMap(), nullptr);
    // A chosen chapter whose window leaves before the next frame opens nothing either.
    list->onChapterClicked(ZRN_AdvantureConfigure::getInstance()->getChapterDataById(101));
    EXPECT_TRUE(list->isFetchPending());
    t.deliver(list.get(), t.chapterDetail(1, 101, 0, {}, 4));
    list->removeFromParent();
    t.runFrames(3);
    EXPECT_EQ(t.currentMap(), nullptr);
}

void nextChapterWithoutDungeonsKeepsTheDungeon(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{1, 100203, 102, 3}}));
    ZRN_AdventureLayerChapter* map = t.openMap(102);
    ASSERT_NE(map, nullptr);
    ZRN_BattleChpterInfo* record = map->getChapterInfo();
    ZRN_Dungeon* last = ZRN_Dungeon::create();
    last->setDungeonID(100203);
    record->getDungeons().pushBack(last);
    map->onDungeonChanllenge(map->getChapterData()->getDungeonById(100203));
    // Chapter 103 has no dungeon file: the progress moves to its chapter, not to a dungeon.
    last->setBestScore(0);
    ZRN_BattleProgress* p = t.m_pCampaign->getBattleProgress(1);
    map->updateStatus();
    EXPECT_EQ(p->getChapterID(), 103u);
    EXPECT_EQ(p->getDungeonID(), 100203u);
    ASSERT_EQ(map->getPendingCount(), 1u);
    EXPECT_EQ(map->getPending().at(0)->getTag(), ZRN_AdventureLayerChapter::kTagNextChapter);
}

void lastDungeonOfTheModeSaysAllCleared(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{2, 200102, 201, 2}}));
    ZRN_AdventureLayerChapter* map = t.openMap(201);
    ASSERT_NE(map, nullptr);
    map->onDungeonChanllenge(map->getChapterData()->getDungeonById(200102));
    map->updateStatus();
    EXPECT_TRUE(t.m_pCampaign->getBattleProgress(2)->getAllPassed());
    const auto boxes = PopUps::messageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "战报");
    EXPECT_EQ(boxes.back().text, "已通关当前模式的所有章节");
}

void chestClaimsFollowTheConfiguredThresholds(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{1, 100103, 101, 4}}));
    ZRN_AdventureLayerChapter* map = t.openMap(101);
    ASSERT_NE(map, nullptr);
    // 7 stars: the 3- and 6-star chests are claimable, the 12-star one not.
    t.deliver(t.m_pCampaign, t.chapterDetail(1, 101, 0, {{100101, 9, 3, 0}, {100102, 9, 3, 0}, {100103, 9, 1, 0}}, 4));
    t.deliver(map, t.chapterDetail(1, 101, 0, {}, 4));
    EXPECT_EQ(map->getRewardState(0), 2);
    EXPECT_EQ(map->getRewardState(1), 2);
    EXPECT_EQ(map->getRewardState(2), 1);
    EXPECT_EQ(map->getRewardState(3), 0);

    // The second chest: its bit is 2, from its index.
    map->onChapterRewardClick(map->getChapterData()->getChapterRewardByIndex(1));
    t.deliver(map, BodyWriter().u8(1).frame(ZRN_FunctionAbsolved::kChestReply));
    EXPECT_EQ(map->getChapterInfo()->getbPerfectRewarded(), 2);
    EXPECT_EQ(map->getRewardState(1), 3);
    EXPECT_TRUE(t.hasFloating("成功"));
    t.deliver(map, BodyWriter().u8(2).frame(ZRN_FunctionAbsolved::kChestReply));
    EXPECT_TRUE(t.hasFloating("失败，不能再次领取"));
}

void claimWithoutRewardsQueuesNothing(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{1, 100103, 101, 4}}));
    ZRN_AdventureLayerChapter* map = t.openMap(101);
    ASSERT_NE(map, nullptr);
    const uint8_t claimed = map->getChapterInfo()->getbPerfectRewarded();
    const int firstChest = map->getRewardState(0);
    // A chest whose rewards are gone from the table.
    auto empty = makeSharedXmlData<ZRN_ChapterReward>();
    tinyxml2::XMLDocument doc;
    doc.Parse("<rewards stars=\"3\"/>");
    empty->readXmlData(doc.RootElement());
    map->onChapterRewardClick(empty);
    t.deliver(map, BodyWriter().u8(1).frame(ZRN_FunctionAbsolved::kChestReply));
    EXPECT_EQ(map->getPendingCount(), 0u);
    EXPECT_TRUE(t.hasFloating("成功"));
    // A chest that is none of the chapter's marks none of them claimed.
    EXPECT_EQ(map->getChapterInfo()->getbPerfectRewarded(), claimed);
    EXPECT_EQ(map->getRewardState(0), firstChest);
}

void lockedDungeonTapIsIgnored(CampaignFaults& t)
{
    t.deliver(t.m_pCampaign, t.progress({{1, 100101, 101, 4}, {2, 200101, 201, 2}}));
    ZRN_AdventureLayerChapter* map = t.openMap(201);
    ASSERT_NE(map, nullptr);
    map->onDungeonClicked(map->getChapterData()->getDungeonById(200101));
    EXPECT_TRUE(t.hasFloating("请先通关普通难度 山门")) << "the normal twin is not cleared";
    const size_t children = map->getChildrenCount();
    map->onDungeonClicked(map->getChapterData()->getDungeonById(200102));
    EXPECT_EQ(map->getChildrenCount(), children) << "beyond the current dungeon";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CampaignFaults,
    ::testing::Values(FaultCase{"FightReplyWithoutRecordStartsNoBattle", fightReplyWithoutRecord},
                      FaultCase{"UnbuildableBattleSceneStartsNoBattle", unbuildableBattleSceneStartsNoBattle},
                      FaultCase{"WindfallCountBeyondTheBytesReadsWhatIsThere", windfallCountBeyondTheBytesReadsWhatIsThere},
                      FaultCase{"EnterChapterIsCancelledWithItsWindow", enterChapterIsCancelledWithItsWindow},
                      FaultCase{"NextChapterWithoutDungeonsKeepsTheDungeon", nextChapterWithoutDungeonsKeepsTheDungeon},
                      FaultCase{"LastDungeonOfTheModeSaysAllCleared", lastDungeonOfTheModeSaysAllCleared},
                      FaultCase{"ChestClaimsFollowTheConfiguredThresholds", chestClaimsFollowTheConfiguredThresholds},
                      FaultCase{"ClaimWithoutRewardsQueuesNothing", claimWithoutRewardsQueuesNothing},
                      FaultCase{"LockedDungeonTapIsIgnored", lockedDungeonTapIsIgnored}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });
} // namespace

// Sent to a dungeon by a where-to-obtain row: closing the popup goes back to the function that
// sent the player, on the next frame; without the memo it only closes.
TEST_F(CampaignWindows, ClosingTheDungeonPopupReturnsToTheFunctionOfTheMemo)
{
    ZRN_AdventureLayerChapter* map = openFirstChapterOfSample();
    ASSERT_NE(map, nullptr);
    engine::RefPtr<ZRN_AbsolvedLayerDungeon> plain(tapDungeon(map, 0));
    ASSERT_NE(plain, nullptr);
    ZRN_ItemCollection::getInstance()->setfunctionID(0);
    plain->onCloseClicked(nullptr);
    EXPECT_EQ(plain->getParent(), nullptr);

    engine::RefPtr<ZRN_AbsolvedLayerDungeon> detour(tapDungeon(map, 0));
    ASSERT_NE(detour, nullptr);
    ZRN_ItemCollection::getInstance()->setfunctionID(104);
    detour->onCloseClicked(nullptr);
    ASSERT_TRUE(waitUntil([&] { return ZRN_FunctionManager::getInstance()->getCurrentFunction() == 104; }));
    EXPECT_EQ(detour->getParent(), nullptr);
    ZRN_ItemCollection::getInstance()->setfunctionID(0);
}
