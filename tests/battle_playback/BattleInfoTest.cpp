/*
 * Checks the settings object that goes with a battle: its defaults, its answers to skip requests,
 * its hold on the battle record, and the scene or window built around it. The arena answer also
 * depends on two singletons, so that test first delivers the gate and the player's VIP level as
 * server messages. The later tests move on to scenes and windows, where frames have to run before
 * a push, a removal or a deferred release can be observed.
 */
#include "BattleFixture.h"
#include "GateMessages.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"

#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleRuningLayer.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_PlayerDetail.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_GameController.h"
#include "player/ZRN_RoleData.h"

#include "scene/Director.h"

#include <gtest/gtest.h>

namespace
{
class BattleInfoTest : public BattleFixture
{
};
} // namespace

TEST_F(BattleInfoTest, AFreshInfoShowsAndAllowsSkippingADefaultBattleWithoutRecord)
{
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    EXPECT_EQ(info->getBattleType(), BattleType_Default);
    EXPECT_FLOAT_EQ(info->getSpeedScale(), 1.0f);
    EXPECT_TRUE(info->getShowSkipBattle());
    EXPECT_TRUE(info->getCanSkipBattle());
    EXPECT_EQ(info->getTopText(), "");
    EXPECT_EQ(info->getButtomText(), "");
    EXPECT_EQ(info->getBattleScene(), "");
    EXPECT_EQ(info->getBattleData(), nullptr);
    EXPECT_FALSE(info->hasBoss());
    // The non-empty start value shows that a permitted skip neither clears nor fills the caller's
    // string.
    std::string message = "unchanged";
    EXPECT_TRUE(info->skipBattle(message));
    EXPECT_EQ(message, "unchanged");

    ZRN_PlayerDetail* detail = ZRN_PlayerDetail::create();
    EXPECT_EQ(detail->getPos(), 0);
    EXPECT_FALSE(detail->getDead());
    EXPECT_EQ(detail->getTypeID(), 0);
    EXPECT_EQ(detail->getRank(), 0);
}

TEST_F(BattleInfoTest, RefusedSkipsExplainThemselvesByBattleType)
{
    // A row holds the battle type, the flag set on the info, the expected answer and the expected
    // text. Normal battles name their own condition for skipping, while the other refused types
    // share one general refusal.
    const struct
    {
        int type;
        bool canSkip;
        bool allowed;
        const char* message;
    } cases[] = {
        {BattleType_Normal, false, false, "三星通关后可跳过"},
        {BattleType_WorldBoss, false, false, "不可跳过战斗"},
        {BattleType_Arena, false, false, "不可跳过战斗"},
        {BattleType_Tutorial, false, false, "不可跳过战斗"},
        {BattleType_Normal, true, true, ""},
        {BattleType_Tournament, true, true, ""},
    };
    for (const auto& c : cases)
    {
        ZRN_BattleInfo* info = ZRN_BattleInfo::create();
        info->setBattleType(c.type);
        info->setCanSkipBattle(c.canSkip);
        std::string message;
        EXPECT_EQ(info->skipBattle(message), c.allowed) << c.type;
        EXPECT_EQ(message, c.message) << c.type;
    }
    // The whole range is swept, so a type that wrongly starts to show ranks fails here as well.
    for (int type = 1; type <= 8; ++type)
    {
        ZRN_BattleInfo* info = ZRN_BattleInfo::create();
        info->setBattleType(type);
        EXPECT_EQ(info->showRank(), type == BattleType_Arena || type == BattleType_TrainerRoad) << type;
    }
}

TEST_F(BattleInfoTest, ArenaSkipsWaitForTheVipGate)
{
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.gates.arenaSkipVip = 4;
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(player.gates));
    // The expectations below compare against 4, so the test stops here if the message did not set
    // the gate.
    ASSERT_EQ(ZRN_GameController::getInstance()->getArenaSkipBattleVipLevel(), 4);

    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleType(BattleType_Arena);
    // 3 is the last level refused and 4 the first allowed. The info keeps its default of being
    // skippable, so the refusals at 0 and 3 come from the gate alone.
    for (uint8_t vip : {0, 3, 4, 9})
    {
        player.vipLevel = vip;
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
        ASSERT_EQ(ZRN_RoleData::getInstance()->getVipLevel(), vip);
        std::string message;
        EXPECT_EQ(info->skipBattle(message), vip >= 4) << int(vip);
        EXPECT_EQ(message, vip >= 4 ? "" : "VIP4开启武林大会战斗跳过") << int(vip);
    }
}

TEST_F(BattleInfoTest, TheInfoHoldsItsRecordAndTheSceneNeedsAnInfo)
{
    auto first = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    auto second = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    {
        engine::RefPtr<ZRN_BattleInfo> info = ZRN_BattleInfo::create();
        info->setBattleData(first.get());
        // One reference belongs to the local pointer and one to the info.
        EXPECT_EQ(first->getReferenceCount(), 2u);
        info->setBattleData(second.get());
        // Setting a new record must release the old one, or each replacement would leak a record.
        EXPECT_EQ(first->getReferenceCount(), 1u);
        EXPECT_EQ(second->getReferenceCount(), 2u);
        // Until a frame has run, the autorelease pool still holds the info, and leaving this block
        // would not destroy it or free its record.
        runFrames(1); // the info's own autorelease
    }
    EXPECT_EQ(second->getReferenceCount(), 1u);

    EXPECT_EQ(ZRN_BattleScene::scene(nullptr), nullptr);
    EXPECT_FALSE(pushBattleScene(nullptr));
    // A scene queued by mistake would enter the stack during this frame.
    runFrames(1);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(BattleInfoTest, ABattleWindowInTheMainSceneHidesTheLayersBelowUntilItLeaves)
{
    ZRN_SceneMain* main = ZRN_SceneMain::scene(ZRN_SceneMain::kNoPendingFunction);
    runScene(main);
    EXPECT_FALSE(pushBattleWnd(nullptr));

    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleData(readRecord(sampleRecord(1, 2)).get());
    EXPECT_EQ(ZRN_BattleRuningLayer::create(nullptr), nullptr);
    // The layer is still queried after it has left its parent, so the test keeps its own
    // reference.
    engine::RefPtr<ZRN_BattleRuningLayer> layer = ZRN_BattleRuningLayer::create(info);
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(pushBattleWnd(layer.get()));
    EXPECT_NE(layer->getParent(), nullptr);
    EXPECT_FALSE(main->getMsgLayer()->isVisible());

    layer->start(0.f);
    // The skip is requested only after a step was read, so it interrupts a battle that is really
    // running.
    ASSERT_TRUE(runUntil([&] { return layer->getStepIndex() > 0; }, 60 * 10));
    ASSERT_TRUE(layer->skipBattle());
    ASSERT_TRUE(runUntil([&] { return layer->getParent() == nullptr; }, 60 * 10));
    EXPECT_TRUE(main->getMsgLayer()->isVisible());
    EXPECT_EQ(director()->getRunningScene(), main);
}
