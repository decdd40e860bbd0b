/*
 * Tests when ZRN_GameController lets a player use chat, sweep, certain dungeon modes and faster
 * battles, judged by the player's level and VIP level. The Gates fixture hands message frames
 * straight to the role record and the controller, then reads the getters or asks the checks, which
 * explain a refusal in a ZRN_ResultDetail. GatesOnTheWire sends frames through a GameServer
 * instead, and a recorder registered last shows when the stores have handled a push. The battle
 * speed level is static and shared by the tests, so the fixture sets it to 1 before and after each
 * one.
 */
#include "BodyWriter.h"
#include "GameServer.h"
#include "GateMessages.h"
#include "MsgRecorder.h"
#include "RoleMessages.h"
#include "SessionFixture.h"

#include "battle/ZRN_BattleLayerMain.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::GameServer;
using zrntest::SampleGates;
using zrntest::SamplePlayer;
namespace Msg = zrntest::GateMessages;

namespace
{
class Gates : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        ZRN_BattleLayerMain::m_nSpeedLevel = 1;
    }

    void TearDown() override
    {
        ZRN_BattleLayerMain::m_nSpeedLevel = 1;
        SessionFixture::TearDown();
    }

    static ZRN_GameController* gates() { return ZRN_GameController::getInstance(); }

    // The record of a player of that level and VIP level, and the sample gates.
    static void player(uint16_t level, uint8_t vip, const SampleGates& table = SamplePlayer::first().gates)
    {
        // Only level and VIP level differ from the first sample player. Each call delivers both
        // the record and the gate table, so a test can call it again to start over from a known
        // state.
        SamplePlayer p = SamplePlayer::first();
        p.level = level;
        p.vipLevel = vip;
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(p));
        deliver(gates(), Msg::roleControl(table));
    }
};

TEST_F(Gates, TableReplyFillsEveryGateWithTheCardVipBeforeTheEquipmentVip)
{
    const SampleGates g = SamplePlayer::first().gates;
    deliver(gates(), Msg::roleControl(g));
    const ZRN_GameController* c = gates();
    EXPECT_EQ(c->getBattleSpeedUpVipLv2(), g.speed2Vip);
    EXPECT_EQ(c->getBattleSpeedUpVipLv3(), g.speed3Vip);
    EXPECT_EQ(c->getBattleSpeedUpLv2(), g.speed2Level);
    EXPECT_EQ(c->getBattleSpeedUpLv3(), g.speed3Level);
    EXPECT_EQ(c->getChatVipLv(), g.chatVip);
    EXPECT_EQ(c->getChatLv(), g.chatLevel);
    EXPECT_EQ(c->getSweepVipLv(), g.sweepVip);
    EXPECT_EQ(c->getSweepLv(), g.sweepLevel);
    EXPECT_EQ(c->getAbsolvedHardLv(), g.hardDungeonLevel);
    EXPECT_EQ(c->getAbsolvedGlodLv(), g.goldDungeonLevel);
    EXPECT_EQ(c->getArenaSkipBattleLevel(), g.arenaSkipLevel);
    EXPECT_EQ(c->getArenaSkipBattleVipLevel(), g.arenaSkipVip);
    EXPECT_EQ(c->getAutoFlowerUpVip(), g.autoFlowerVip);
    // The literals pin the order of the two: 8 for cards, then 9 for equipment. A reader that
    // swapped them would fail here.
    EXPECT_EQ(c->getAutoCardUpVip(), 8);
    EXPECT_EQ(c->getAutoEquipUpVip(), 9);
    EXPECT_EQ(c->getAutoExchangeCoinVip(), g.autoCoinVip);

    deliver(gates(), Msg::feedbackOpen(1));
    EXPECT_EQ(c->getFeedbackOpen(), 1);
}

TEST_F(Gates, ShortTableKeepsTheGatesAfterItsEnd)
{
    deliver(gates(), Msg::roleControl(SamplePlayer::first().gates));
    // The sweep VIP is not set here, and the test expects it to arrive as 0.
    SampleGates other;
    other.speed2Vip = 11;
    other.speed3Vip = 12;
    other.speed2Level = 13;
    other.speed3Level = 14;
    other.chatVip = 15;
    other.chatLevel = 16;
    GameFrame cut = Msg::roleControl(other);
    // Through the sweep VIP, then one of the two bytes of the sweep level.
    cut.body.resize(1 + 1 + 2 + 2 + 1 + 2 + 1 + 1);
    // The cut body has 11 bytes. The sweep VIP is the tenth, so it replaces the earlier 3 with 0.
    // The sweep level has only one of its two bytes left, so it keeps the earlier 25, and so do
    // the gates behind it with their own values.
    deliver(gates(), cut);
    EXPECT_EQ(gates()->getBattleSpeedUpVipLv2(), 11);
    EXPECT_EQ(gates()->getChatLv(), 16);
    EXPECT_EQ(gates()->getSweepVipLv(), 0);
    EXPECT_EQ(gates()->getSweepLv(), 25);
    EXPECT_EQ(gates()->getAbsolvedHardLv(), 30);
    EXPECT_EQ(gates()->getAutoExchangeCoinVip(), 10);
}

TEST_F(Gates, ForgettingThePlayerKeepsOnlyTheArenaAndAutomaticUpgradeGates)
{
    deliver(gates(), Msg::roleControl(SamplePlayer::first().gates));
    deliver(gates(), Msg::feedbackOpen(1));
    // Calls the hook directly and then reads the controller again, to see which values the call
    // clears and which it leaves.
    gates()->onDestroy();
    const ZRN_GameController* c = gates();
    EXPECT_EQ(c->getFeedbackOpen(), 0);
    // With no negative levels, a sum of 0 means that each gate in it is 0.
    EXPECT_EQ(c->getBattleSpeedUpLv2() + c->getBattleSpeedUpVipLv2() + c->getBattleSpeedUpLv3() +
                  c->getBattleSpeedUpVipLv3(),
              0);
    EXPECT_EQ(c->getChatLv() + c->getChatVipLv() + c->getSweepLv() + c->getSweepVipLv(), 0);
    EXPECT_EQ(c->getAbsolvedHardLv() + c->getAbsolvedGlodLv(), 0);
    // From here on the values are those of the table delivered before onDestroy.
    EXPECT_EQ(c->getArenaSkipBattleLevel(), 35);
    EXPECT_EQ(c->getArenaSkipBattleVipLevel(), 6);
    EXPECT_EQ(c->getAutoFlowerUpVip(), 7);
    EXPECT_EQ(c->getAutoCardUpVip(), 8);
    EXPECT_EQ(c->getAutoEquipUpVip(), 9);
    EXPECT_EQ(c->getAutoExchangeCoinVip(), 10);
}

// One row of the table below: the player's level and VIP level, the check to ask, and the code and
// text it should leave. Code 0 goes with an empty text and a check that returns true. Code 1 means
// the gate is not met, and 2 that there is no such speed.
struct CheckCase
{
    const char* name;
    uint16_t level;
    uint8_t vip;
    std::function<bool(ZRN_ResultDetail&)> check;
    int code;
    std::string text;
};

// Sample gates: chat {VIP 3, level 20}, sweep {VIP 3, level 25}, hard dungeons level 30, gold
// dungeons level 18, speed x2 {VIP 2, level 15}, speed x3 {VIP 5, level 40}.
TEST_F(Gates, ChecksAllowOrExplainWhy)
{
    const auto chat = [](ZRN_ResultDetail& d) { return gates()->getChatRestrictDetail(d); };
    const auto sweep = [](ZRN_ResultDetail& d) { return gates()->getSweepRestrictDetail(d); };
    // Binds the mode, so that each row holds a callable taking only the detail; speed does the
    // same with the speed level.
    const auto dungeon = [](int mode) {
        return [mode](ZRN_ResultDetail& d) { return gates()->getAbsolvedRestrictDetail(mode, d); };
    };
    const auto speed = [](int s) { return [s](ZRN_ResultDetail& d) { return gates()->getBattleSpeedUpRestrictDetail(d, s); }; };
    // Rows sit on both sides of a limit. Chat refuses level 19 with VIP 2, but opens at level 19
    // with VIP 3 and at level 20 with VIP 0, so the limits are inclusive and either route is
    // enough.
    const std::vector<CheckCase> cases = {
        {"chat below both", 19, 2, chat, 1, "需要等级达到20级或者VIP等级达到3级才能使用该功能"},
        {"chat by VIP", 19, 3, chat, 0, ""},
        {"chat by level", 20, 0, chat, 0, ""},
        {"sweep below both", 24, 2, sweep, 1, "需要等级达到25级或者VIP等级达到3级才能使用该功能"},
        {"sweep by VIP", 1, 9, sweep, 0, ""},
        {"hard dungeon has no VIP route", 29, 10, dungeon(2), 1, "需要等级达到30级可使用该功能"},
        {"hard dungeon by level", 30, 0, dungeon(2), 0, ""},
        {"gold dungeon", 17, 0, dungeon(3), 1, "需要等级达到18级可使用该功能"},
        {"any other dungeon mode is open", 1, 0, dungeon(1), 0, ""},
        {"mode 4 is open", 1, 0, dungeon(4), 0, ""},
        {"speed 1 always", 1, 0, speed(1), 0, ""},
        {"speed 2 below both", 14, 1, speed(2), 1, "15级或VIP2开启战斗2倍加速"},
        {"speed 2 by VIP", 14, 2, speed(2), 0, ""},
        {"speed 2 by level", 15, 0, speed(2), 0, ""},
        {"speed 3 below both", 39, 4, speed(3), 1, "40级或VIP5开启战斗3倍加速"},
        {"speed 3 by VIP", 39, 5, speed(3), 0, ""},
        {"speed 4 does not exist", 80, 15, speed(4), 2, "没有此加速选项"},
        {"speed 0 does not exist", 80, 15, speed(0), 2, "没有此加速选项"},
    };
    for (const CheckCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        player(c.level, c.vip);
        // Starts with a code and text no row expects, so a check that allows must also clear them:
        // leaving the 7 in place would fail the comparison with 0.
        ZRN_ResultDetail detail(7, "left over");
        EXPECT_EQ(c.check(detail), c.code == 0);
        EXPECT_EQ(detail.getCode(), c.code);
        EXPECT_EQ(detail.getText(), c.text);
    }
}

TEST_F(Gates, GatesOfZeroAllowEverythingAndASpeedGateWithoutVipIsMetByAnyVip)
{
    ZRN_ResultDetail detail;
    // Makes sure the role record exists. No role message or gate table has been delivered in this
    // test yet, so the checks run against gates of zero.
    ZRN_RoleData::getInstance();
    EXPECT_TRUE(gates()->getChatRestrictDetail(detail));
    EXPECT_TRUE(gates()->getAbsolvedRestrictDetail(2, detail));
    EXPECT_TRUE(gates()->getBattleSpeedUpRestrictDetail(detail, 3));

    SampleGates table = SamplePlayer::first().gates;
    table.speed2Vip = 0;
    table.chatVip = 0;
    // Level 1 is below both level gates. For speed x2, VIP 0 reaches a gate of 0, so the check
    // allows it. For chat, a VIP gate of 0 means there is no VIP route: level 20 alone decides,
    // and the text does not mention VIP.
    player(1, 0, table);
    EXPECT_TRUE(gates()->getBattleSpeedUpRestrictDetail(detail, 2));
    EXPECT_FALSE(gates()->getChatRestrictDetail(detail));
    EXPECT_EQ(detail.getText(), "需要等级达到20级可使用该功能");
}

TEST_F(Gates, SpeedLevelsMapToTimeScales)
{
    EXPECT_FLOAT_EQ(ZRN_GameController::getSpeedByLevel(2), 1.8f);
    EXPECT_FLOAT_EQ(ZRN_GameController::getSpeedByLevel(3), 2.5f);
    EXPECT_FLOAT_EQ(ZRN_GameController::getSpeedByLevel(1), 1.2f);
    // Levels without a scale of their own, such as 0 and 9, get the scale of level 1.
    EXPECT_FLOAT_EQ(ZRN_GameController::getSpeedByLevel(0), 1.2f);
    EXPECT_FLOAT_EQ(ZRN_GameController::getSpeedByLevel(9), 1.2f);
}

class GatesOnTheWire : public Gates
{
protected:
    void SetUp() override
    {
        Gates::SetUp();
        connectTo(server);
    }

    // The push reaches the record, then the gates, then a receiver registered after both.
    void push(const GameFrame& frame)
    {
        // The recorder may hold frames of this number from an earlier push, so only a larger count
        // shows that this one arrived. The recorder must exist and be registered for the number
        // before the call.
        const size_t before = last->countOf(frame.number);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(server.push(frame));
        ASSERT_TRUE(pumpUntil([&] { return last->countOf(frame.number) > before; }));
    }

    void destroyExtraSingletons() override
    {
        // The recorder goes first, so it does not outlive the singletons the base class destroys.
        last.reset();
        Gates::destroyExtraSingletons();
    }

    GameServer server;
    std::unique_ptr<MsgRecorder> last;
};

TEST_F(GatesOnTheWire, LoadingAsksForTheTableThenTheFeedbackSwitch)
{
    gates()->onLoading();
    // Waiting for the feedback request covers both, since it is expected second on the same
    // connection.
    ASSERT_TRUE(server.waitForFrames(Msg::kFeedbackOpen, 1, kDeadline));
    const std::vector<GameFrame> frames = server.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].number, Msg::kRoleControl);
    EXPECT_EQ(frames[1].number, Msg::kFeedbackOpen);
    EXPECT_TRUE(frames[0].body.empty());
    EXPECT_TRUE(frames[1].body.empty());
}

TEST_F(GatesOnTheWire, FeedbackGoesOnlyWithBothTexts)
{
    // The first two calls each lack one text and must send nothing. The third is complete, so its
    // frame should be the first to arrive.
    gates()->send_feedback("", "正文");
    gates()->send_feedback("标题", "");
    gates()->send_feedback("标题", "闪退了");
    const auto frame = server.waitForFrame(Msg::kFeedback, kDeadline);
    ASSERT_TRUE(frame);
    const auto feedback = Msg::readFeedback(*frame);
    ASSERT_TRUE(feedback);
    EXPECT_EQ(feedback->first, "标题");
    EXPECT_EQ(feedback->second, "闪退了");
    // Gives a late extra frame some time to show up before the count.
    pumpFrames(5);
    EXPECT_EQ(server.framesOf(Msg::kFeedback).size(), 1u);
}

TEST_F(GatesOnTheWire, SpeedRisesWhenAGateOpensByTheRouteNotYetMet)
{
    // The record and the gates register in the loading burst's order; the recorder after them.
    ZRN_RoleData::getInstance();
    gates();
    last = std::make_unique<MsgRecorder>();
    // In this test 10107 carries a new level in two bytes and 10113 a new VIP level in one; push
    // waits on the counts of these numbers.
    last->msgRegister(10107);
    last->msgRegister(10113);
    gates()->onLoading();
    ASSERT_TRUE(server.waitForConnections(1, kDeadline));
    player(39, 4);

    // x3 {level 40, VIP 5}: reaching level 40 below VIP 5 opens it.
    push(BodyWriter().u16(40).frame(10107));
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 3);

    // A player who already has VIP 5 gets nothing new from a level change.
    ZRN_BattleLayerMain::m_nSpeedLevel = 1;
    player(40, 5);
    push(BodyWriter().u16(41).frame(10107));
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 1);

    // VIP 5 below level 40 opens x3 by the VIP route.
    player(30, 4);
    push(BodyWriter().u8(5).frame(10113));
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 3);

    // x2 {level 15, VIP 2} by either route.
    ZRN_BattleLayerMain::m_nSpeedLevel = 1;
    player(14, 1);
    push(BodyWriter().u16(15).frame(10107));
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 2);
    ZRN_BattleLayerMain::m_nSpeedLevel = 1;
    player(10, 1);
    push(BodyWriter().u8(2).frame(10113));
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 2);

    // A level that passes a gate without landing on it changes nothing.
    ZRN_BattleLayerMain::m_nSpeedLevel = 1;
    // Going from 13 to 16 steps over 15, the x2 level, and VIP 0 keeps the other route closed.
    player(13, 0);
    push(BodyWriter().u16(16).frame(10107));
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 1);
}
}
