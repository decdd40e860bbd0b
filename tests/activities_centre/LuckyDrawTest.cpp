#include "ActivityFixture.h"
#include "BodyReader.h"
#include "ItemMessages.h"
#include "LuckyMessages.h"
#include "RoleMessages.h"

#include "activities/ZRN_ActivityBreakEgg.h"
#include "activities/ZRN_ActivityLayerBreakEgg.h"
#include "activities/ZRN_ActivityLayerMammon.h"
#include "activities/ZRN_ActivityMammon.h"
#include "activities/ZRN_EffectBreakEgg.h"
#include "activities/ZRN_FunctionBreakEgg.h"
#include "activities/ZRN_FunctionMammon.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
using namespace activitytest;
namespace Lucky = zrntest::LuckyMessages;
using namespace std::chrono_literals;

// Fields stand in the order they go on the wire, 24 bytes a record: 2+1+4+4+2+2+4+4+1. They are
// written one by one, since the struct in memory may hold padding.
struct Record
{
    uint16_t id;
    uint8_t type;
    uint32_t start, end;
    uint16_t maxTimes, leftTimes;
    uint32_t cost, maxGold;
    uint8_t control;
};

// The count comes from the vector, so it agrees with the records that follow. The body is 4 bytes
// of header plus 24 a record, 52 for two. A test that wants a truncated reply has to shorten the
// body afterwards.
GameFrame infoFrame(uint8_t mammonOpen, uint8_t eggOpen, const std::vector<Record>& records)
{
    BodyWriter body;
    body.u8(mammonOpen).u8(eggOpen).u16(static_cast<uint16_t>(records.size()));
    for (const Record& r : records)
        body.u16(r.id).u8(r.type).u32(r.start).u32(r.end).u16(r.maxTimes).u16(r.leftTimes).u32(r.cost).u32(r.maxGold).u8(
            r.control);
    return body.frame(ZRN_FunctionMammon::kInfoReply);
}

// Only result 1 is followed by an event id and amounts. A failure is a single byte, so it names no
// event and the controllers cannot tell from it whose draw failed.
GameFrame drawFrame(uint8_t result, uint16_t id = 0, uint32_t nextMax = 0, uint32_t won = 0, uint32_t nextCost = 0)
{
    BodyWriter body;
    body.u8(result);
    if (result == 1)
        body.u16(id).u32(nextMax).u32(won).u32(nextCost);
    return body.frame(ZRN_FunctionMammon::kDrawReply);
}

// This and the next record differ in every field, so a controller that took the other's record, or
// swapped two fields, fails the comparison. The control value 9 here is compared by no test, as
// only the egg controller is asked for one.
const Record kMammon{10010, 1, 100, 900, 5, 4, 50, 150, 9};
const Record kEgg{10011, 2, 200, 800, 10, 7, 20, 600, 3};

class LuckyDraw : public ActivityFixture
{
protected:
    void SetUp() override
    {
        ActivityFixture::SetUp();
        // The hammer's template, for the bag and the texts naming it.
        ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
    }
    void destroyExtraSingletons() override
    {
        ZRN_ItemDataCenter::destroyInstance();
        ZRN_ItemTemplateData::destroyInstance();
        ActivityFixture::destroyExtraSingletons();
    }
    // Looked up afresh on each call, and null when the registered function is missing or of
    // another class. The first test asserts that both lookups succeed; the others use the result
    // unchecked.
    static ZRN_FunctionMammon* mammon()
    {
        return dynamic_cast<ZRN_FunctionMammon*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionMammon::kFunctionType));
    }
    static ZRN_FunctionBreakEgg* egg()
    {
        return dynamic_cast<ZRN_FunctionBreakEgg*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionBreakEgg::kFunctionType));
    }
    // Both controllers hear it, as the function manager registered them.
    static void toBoth(const GameFrame& frame)
    {
        deliver(mammon(), frame);
        deliver(egg(), frame);
    }
    // The record kept; the egg control where the controller has one.
    static void expectRecord(const ZRN_FunctionLuckyDraw& f, const Record& r)
    {
        EXPECT_EQ(f.getActivityID(), r.id);
        EXPECT_EQ(f.getStartTime(), r.start);
        EXPECT_EQ(f.getEndTime(), r.end);
        EXPECT_EQ(f.getMaxTime(), r.maxTimes);
        EXPECT_EQ(f.getLeftTime(), r.leftTimes);
        EXPECT_EQ(f.getCost(), r.cost);
        EXPECT_EQ(f.getMaxGold(), r.maxGold);
        if (const auto* eggs = dynamic_cast<const ZRN_FunctionBreakEgg*>(&f))
        {
            EXPECT_EQ(eggs->getEggControl(), r.control);
        }
    }
    // The player's gold and hammers as the client knows them.
    void giveGoldAndHammers(uint32_t gold, uint16_t hammers)
    {
        zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
        player.gold = gold;
        // Bonus gold is cleared so that the threshold tests turn on the gold argument alone, such
        // as 49 against a cost of 50.
        player.goldBonus = 0;
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
        std::vector<zrntest::SampleItem> items;
        if (hammers)
            items.push_back(zrntest::SampleItem{995001, Lucky::kHammer, 1, 0, hammers, 0, 0, 0, {}});
        // The bag list is sent even when it is empty: with 0 hammers it has to wipe out those
        // given by an earlier call, as the missing-hammer test does after starting with 3.
        deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList(items));
    }
    // The records of the stand-in at the clock's time.
    void openBoth() { toBoth(Lucky::infoFrame(*schedule, *lucky)); }

    std::shared_ptr<Lucky::State> lucky = Lucky::State::of(zrntest::SamplePlayer::first());
};

TEST_F(LuckyDraw, TheInfoReplyGivesEachControllerItsOwnRecord)
{
    ASSERT_NE(mammon(), nullptr);
    ASSERT_NE(egg(), nullptr);
    EXPECT_FALSE(mammon()->activated());
    // The egg's record first, then the god of wealth's.
    toBoth(infoFrame(1, 0, {kEgg, kMammon}));
    expectRecord(*mammon(), kMammon);
    expectRecord(*egg(), kEgg);
    EXPECT_TRUE(mammon()->getStatus()) << "the first status byte";
    EXPECT_FALSE(egg()->getStatus()) << "the second status byte";
    EXPECT_EQ(mammon()->getType(), 1);
    EXPECT_EQ(egg()->getType(), 2);

    // No records: both statuses change, the records stay.
    toBoth(infoFrame(0, 1, {}));
    EXPECT_FALSE(mammon()->getStatus());
    EXPECT_TRUE(egg()->getStatus());
    expectRecord(*mammon(), kMammon);
    expectRecord(*egg(), kEgg);

    // A record cut short keeps what was there.
    GameFrame cut = infoFrame(1, 1, {Record{10011, 2, 1, 2, 3, 4, 5, 6, 1}});
    // Three bytes off a 24-byte record remove the control byte and half of the largest prize,
    // while the count still promises one whole record. The values before the cut differ from the
    // stored ones, so a record applied field by field would show up as a changed start or cost.
    cut.body.resize(cut.body.size() - 3);
    toBoth(cut);
    expectRecord(*egg(), kEgg);
}

TEST_F(LuckyDraw, ADrawReplyChangesOnlyTheEventItNames)
{
    toBoth(infoFrame(1, 1, {kMammon, kEgg}));
    toBoth(drawFrame(1, 10010, 300, 77, 100));
    // Expected from the first record: times left go from 4 to 3, and the largest prize and the
    // cost are replaced by the reply's 300 and 100. The 77 won is not part of the record.
    Record afterOffering = kMammon;
    afterOffering.leftTimes = 3;
    afterOffering.maxGold = 300;
    afterOffering.cost = 100;
    expectRecord(*mammon(), afterOffering);
    expectRecord(*egg(), kEgg);

    toBoth(drawFrame(1, 10011, 700, 40, 30));
    Record afterBreak = kEgg;
    afterBreak.maxGold = 700;
    afterBreak.cost = 30;
    // A break counts no times down here.
    expectRecord(*egg(), afterBreak);
    expectRecord(*mammon(), afterOffering);

    // These replies carry no id, so both controllers hear them and neither may touch its record.
    for (uint8_t failure : {2, 3, 4, 5})
        toBoth(drawFrame(failure));
    expectRecord(*mammon(), afterOffering);
    expectRecord(*egg(), afterBreak);

    // No offerings left: the count stays at 0.
    toBoth(infoFrame(1, 1, {Record{10010, 1, 0, 9, 5, 0, 1, 2, 0}}));
    // The count is an unsigned 16-bit number in the record; taking one from 0 would turn it into
    // 65535 offerings.
    toBoth(drawFrame(1, 10010, 2, 1, 1));
    EXPECT_EQ(mammon()->getLeftTime(), 0);
}

TEST_F(LuckyDraw, TheActivitiesHaveBannersWhileOpenAndRedDotsWhenADrawIsAffordable)
{
    pushList({10010, 10011});
    auto offering = std::dynamic_pointer_cast<ZRN_ActivityMammon>(centre()->getActivity(10010));
    auto eggs = std::dynamic_pointer_cast<ZRN_ActivityBreakEgg>(centre()->getActivity(10011));
    ASSERT_TRUE(offering && eggs);
    // The records arrive with both status bytes at 0, so the banners depend on the status and not
    // on having a record. The empty reply further down then flips the statuses alone and leaves
    // the costs of 50 and 20 in place for the gold checks.
    toBoth(infoFrame(0, 0, {kMammon, kEgg}));
    EXPECT_EQ(offering->createEntrance(), nullptr);
    EXPECT_EQ(eggs->createEntrance(), nullptr);
    toBoth(infoFrame(1, 1, {}));
    EXPECT_NE(offering->createEntrance(), nullptr);
    EXPECT_NE(eggs->createEntrance(), nullptr);
    // The unused banners go with the frame's pool.
    runFrames(1);

    // 49 gold is more than the egg's cost of 20, so the missing hammer alone keeps its dot off,
    // while the offering lacks one gold.
    giveGoldAndHammers(49, 0);
    EXPECT_FALSE(offering->actived()) << "gold below the cost of 50";
    EXPECT_FALSE(eggs->actived()) << "no hammer";
    giveGoldAndHammers(50, 1);
    EXPECT_TRUE(offering->actived());
    EXPECT_TRUE(eggs->actived());
    // Gold and cost are both still 50 here, which leaves the 0 times left as the only reason for
    // the dot to go out.
    toBoth(infoFrame(1, 1, {Record{10010, 1, 0, 9, 5, 0, 50, 150, 0}}));
    EXPECT_FALSE(offering->actived()) << "no offerings left";
}

TEST_F(LuckyDraw, TheStandInChargesEachDrawAndPaysItsPrize)
{
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.gold = 100;
    player.goldBonus = 0;
    // The purse holds the gold and the roster holds the items. Both are passed to every draw and
    // keep its changes, so the steps below build on each other and cannot be reordered.
    zrntest::Purse purse(player);
    zrntest::PartnerMessages::Roster roster;
    roster.player = player;
    roster.player.items = {zrntest::SampleItem{995001, Lucky::kHammer, 1, 0, 1, 0, 0, 0, {}}};
    const auto request = [](uint16_t id) { return BodyWriter().u16(id).frame(Lucky::kDrawRequest); };
    // A draw returns several frames or one; the draw reply is taken from the last, so the list
    // must not be empty.
    const auto replyOf = [](const std::vector<GameFrame>& frames) { return frames.back().body; };
    zrntest::Bytes body;

    // The first offering costs 20 and wins between 20 and 60.
    std::vector<GameFrame> frames = Lucky::draw(*schedule, *lucky, purse, roster, request(Lucky::kMammon));
    body = replyOf(frames);
    zrntest::BodyReader reply(body);
    EXPECT_EQ(reply.u8(), 1);
    EXPECT_EQ(reply.u16(), Lucky::kMammon);
    EXPECT_EQ(reply.u32(), 150u) << "the next offering's largest prize";
    // The prize sits between the next largest prize and the next cost, the same order drawFrame
    // writes, so it has to be read before the cost can be checked.
    const uint32_t won = reply.u32();
    EXPECT_EQ(reply.u32(), 50u) << "the next offering's cost";
    EXPECT_GE(won, 20u);
    EXPECT_LE(won, 60u);
    // With a prize of 20 to 60 the purse ends between 100 and 140, which also leaves enough for
    // the break below.
    EXPECT_EQ(purse.values().gold, 100u - 20u + won);
    EXPECT_EQ(lucky->offeringsLeft, Lucky::kOfferingsPerDay - 1);

    // The same account draws the same prizes.
    auto again = Lucky::State::of(zrntest::SamplePlayer::first());
    zrntest::Purse other(player);
    // A fresh state and a fresh purse for the same player replay the first offering. The three
    // reads that follow only step over the result, the id and the next largest prize.
    const zrntest::Bytes repeated = replyOf(Lucky::draw(*schedule, *again, other, roster, request(Lucky::kMammon)));
    zrntest::BodyReader repeat(repeated);
    repeat.u8();
    repeat.u16();
    repeat.u32();
    EXPECT_EQ(repeat.u32(), won);

    // A break takes the hammer and 20 gold; without a hammer nothing is spent.
    const uint32_t before = purse.values().gold;
    frames = Lucky::draw(*schedule, *lucky, purse, roster, request(Lucky::kBreakEgg));
    EXPECT_EQ(replyOf(frames)[0], 1);
    EXPECT_TRUE(roster.player.items.empty());
    EXPECT_EQ(lucky->eggControl, 1);
    const uint32_t afterBreak = purse.values().gold;
    // The cost is added on the left instead of being taken from the right, which keeps the
    // unsigned sum from going below zero. The two sides differ by exactly the prize, so a prize of
    // 0 would fail.
    EXPECT_GT(afterBreak + 20u, before) << "the prize came in";
    EXPECT_EQ(replyOf(Lucky::draw(*schedule, *lucky, purse, roster, request(Lucky::kBreakEgg)))[0], Lucky::kNoItem);
    EXPECT_EQ(purse.values().gold, afterBreak);

    // Short of gold; then no offerings left; a new day gives them back.
    zrntest::PurseValues poor = purse.values();
    poor.gold = 0;
    poor.goldBonus = 0;
    purse.set(poor);
    EXPECT_EQ(replyOf(Lucky::draw(*schedule, *lucky, purse, roster, request(Lucky::kMammon)))[0], Lucky::kNoGold);
    // The purse is still empty at this point, so getting the no-times code shows that the times
    // left are checked before the gold.
    lucky->offeringsLeft = 0;
    EXPECT_EQ(replyOf(Lucky::draw(*schedule, *lucky, purse, roster, request(Lucky::kMammon)))[0], Lucky::kNoTimes);
    // Building the info reply on the next day brings the offerings back to the full count and the
    // price back from 50 to the first 20. The egg control is not part of that daily reset.
    clock->toNextDay();
    toBoth(Lucky::infoFrame(*schedule, *lucky));
    EXPECT_EQ(mammon()->getLeftTime(), Lucky::kOfferingsPerDay);
    EXPECT_EQ(mammon()->getCost(), 20u);
    EXPECT_EQ(egg()->getEggControl(), 1) << "the broken egg stays broken";
    EXPECT_EQ(mammon()->getStartTime(), schedule->startOf(Lucky::kMammon));

    // After the first week both are over.
    clock->advance(7 * zrntest::StandInClock::kDaySeconds);
    // The purse has been empty since the gold check, so this code also shows that the end of the
    // event is tested ahead of the price.
    EXPECT_EQ(replyOf(Lucky::draw(*schedule, *lucky, purse, roster, request(Lucky::kMammon)))[0], Lucky::kOver);
    toBoth(Lucky::infoFrame(*schedule, *lucky));
    EXPECT_FALSE(mammon()->getStatus());
    EXPECT_FALSE(egg()->getStatus());
}

// Starts each egg test with both events open, 1000 gold and 3 hammers, but leaves creating the
// pane to the test, because some need to change the egg control or the event times first.
class EggPane : public LuckyDraw
{
protected:
    void SetUp() override
    {
        LuckyDraw::SetUp();
        openBoth();
        giveGoldAndHammers(1000, 3);
    }
    // May be called again within a test: the new pane takes over the pointer, while the earlier
    // one stays a child of the scene. Returns null when creation fails. The pane reads the egg
    // control as it is built, so set that before calling.
    ZRN_ActivityLayerBreakEgg* build()
    {
        pane = ZRN_ActivityLayerBreakEgg::create();
        if (pane)
            m_pScene->addChild(pane.get());
        return pane.get();
    }
    // The reply as the controller, then the pane, hears it.
    void reply(const GameFrame& frame)
    {
        deliver(egg(), frame);
        deliver(pane.get(), frame);
    }
    // A missing egg counts as a mismatch, so the result is true only when all three exist and
    // agree. The expected list must hold at least three values.
    static bool brokenOnes(ZRN_ActivityLayerBreakEgg* window, std::vector<bool> expected)
    {
        for (int k = 0; k < 3; ++k)
            if (!window->getEgg(k) || window->getEgg(k)->isBroken() != expected[k])
                return false;
        return true;
    }
    void destroyExtraSingletons() override
    {
        // The fixture's reference to the pane is dropped before the singletons go, so that it does
        // not outlive the controllers and item data.
        pane = nullptr;
        LuckyDraw::destroyExtraSingletons();
    }
    engine::RefPtr<ZRN_ActivityLayerBreakEgg> pane;
};

TEST_F(EggPane, ATapBreaksTheSelectedEggAndLocksTheOthersUntilThePrizeIsShown)
{
    ASSERT_NE(build(), nullptr);
    EXPECT_TRUE(brokenOnes(pane.get(), {false, false, false}));
    EXPECT_EQ(pane->getLabelHaveItem()->getString(), "3");
    EXPECT_EQ(pane->getLabelCost()->getString(), "20元宝");
    EXPECT_EQ(pane->getLabelLeftItem()->getString(), "10");

    // The tap enters through the egg's own handler, which has to reach the pane for the selection
    // to change and the request to be sent.
    pane->getEgg(1)->onBreakEggClick(nullptr);
    EXPECT_EQ(pane->getSelectedEgg(), 1);
    const auto sent = m_server.waitForFrame(Lucky::kDrawRequest, 5s);
    ASSERT_TRUE(sent.has_value());
    // Only the bodies are compared, so the command number 0 given to the expected frame has no
    // effect.
    EXPECT_EQ(sent->body, BodyWriter().u16(10011).frame(0).body);

    reply(drawFrame(1, 10011, 600, 120, 20));
    EXPECT_TRUE(pane->isDrawing());
    EXPECT_TRUE(pane->getEgg(1)->isBroken());
    // Each egg owns one bit of the control: egg 1 gives 1 << 1 = 2.
    EXPECT_EQ(egg()->getEggControl(), 2);
    EXPECT_EQ(pane->getGoldWon(), 120u);
    EXPECT_EQ(pane->getSelectedEgg(), ZRN_ActivityLayerBreakEgg::kNoEgg);

    pane->onClickEgg(0);
    EXPECT_EQ(pane->getSelectedEgg(), ZRN_ActivityLayerBreakEgg::kNoEgg) << "a draw is in progress";
    EXPECT_FALSE(pane->getEgg(0)->isBroken());
}

TEST_F(EggPane, ALateReplyWithNoEggSelectedBreaksNothing)
{
    ASSERT_NE(build(), nullptr);
    // Nothing was tapped, so there is no egg number to turn into a bit. The pane has to ignore
    // even a successful reply then, or it would mark a wrong bit and stay locked.
    reply(drawFrame(1, 10011, 600, 80, 20));
    EXPECT_TRUE(brokenOnes(pane.get(), {false, false, false}));
    EXPECT_EQ(egg()->getEggControl(), 0) << "no bit is marked for no egg";
    EXPECT_FALSE(pane->isDrawing()) << "the eggs can still be tapped";
    EXPECT_EQ(pane->getGoldWon(), 0u);
}

TEST_F(EggPane, TheThirdEggEndsTheSetAndABigPrizeWaitsForItsEffect)
{
    // 3 is bits 0 and 1, hence the first two eggs broken. It must be set before the pane is built.
    egg()->setEggControl(3);
    ASSERT_NE(build(), nullptr);
    EXPECT_TRUE(brokenOnes(pane.get(), {true, true, false})) << "built from the egg control";
    pane->getEgg(0)->onBreakEggClick(nullptr);
    EXPECT_EQ(pane->getSelectedEgg(), ZRN_ActivityLayerBreakEgg::kNoEgg) << "a broken egg cannot be tapped";

    pane->onClickEgg(2);
    // Egg 2 adds 4 to the 3 already set, making 7, all three bits, and the controller goes back to
    // 0. The open pane keeps showing three broken eggs; only a newly built one starts from the
    // cleared control.
    reply(drawFrame(1, 10011, 600, 299, 20));
    EXPECT_EQ(egg()->getEggControl(), 0) << "three broken: a new set";
    EXPECT_TRUE(brokenOnes(pane.get(), {true, true, true}));
    // Called by hand in place of waiting for the animation. The prizes 299 and 300 sit on either
    // side of the limit for the big effect.
    pane->AnimationCallback();
    EXPECT_FALSE(pane->isScheduled("push_reward")) << "299 is shown at once";

    // A pane built now shows three whole eggs; 300 plays the big prize first.
    ASSERT_NE(build(), nullptr);
    EXPECT_TRUE(brokenOnes(pane.get(), {false, false, false}));
    pane->onClickEgg(0);
    reply(drawFrame(1, 10011, 600, 300, 20));
    pane->AnimationCallback();
    EXPECT_TRUE(pane->isScheduled("push_reward"));
}

TEST_F(EggPane, FailedDrawsAndMissingHammersBreakNothing)
{
    ASSERT_NE(build(), nullptr);
    pane->onClickEgg(0);
    reply(drawFrame(4));
    EXPECT_TRUE(brokenOnes(pane.get(), {false, false, false}));
    EXPECT_FALSE(pane->isDrawing());

    // The two refusals are kept apart: plenty of gold without a hammer here, then a hammer with 19
    // gold against a cost of 20.
    giveGoldAndHammers(1000, 0);
    pane->onClickEgg(0);
    EXPECT_EQ(pane->getSelectedEgg(), ZRN_ActivityLayerBreakEgg::kNoEgg) << "no hammer, nothing sent";
    giveGoldAndHammers(19, 1);
    pane->onClickEgg(0);
    EXPECT_EQ(pane->getSelectedEgg(), ZRN_ActivityLayerBreakEgg::kNoEgg) << "gold below the cost";
}

TEST_F(EggPane, TheCountDownFollowsTheEventTimes)
{
    // A start near the top of the 32-bit range lies ahead of any clock time the test may have. It
    // also needs an unsigned comparison, since as a signed number 0xFFFFFF00 would be -256 and
    // long past.
    toBoth(infoFrame(1, 1, {Record{10011, 2, 0xFFFFFF00u, 0xFFFFFFF0u, 10, 1, 20, 600, 0}}));
    ASSERT_NE(build(), nullptr);
    EXPECT_EQ(pane->getTimeCount()->getString(), "活动还未开始");
    toBoth(infoFrame(1, 1, {Record{10011, 2, 0, 0, 10, 1, 20, 600, 0}}));
    pane->updateTime(1);
    EXPECT_EQ(pane->getTimeCount()->getString(), "活动已结束");
    // The idle counter restarts after five seconds.
    for (int i = 0; i < 5 && ZRN_ActivityLayerBreakEgg::idleCounter() != 0; ++i)
        pane->updateTime(1);
    EXPECT_EQ(ZRN_ActivityLayerBreakEgg::idleCounter(), 0);
}

TEST(EggIdle, TheEndEggsLeaveOutTheirWidestSwings)
{
    // For 7 and 10 the middle egg, number 1, gets timelines 8 and 11, while the end eggs get 1 for
    // the same numbers. Negative input must also give a valid timeline; INT32_MIN is included
    // because its positive counterpart does not fit in 32 bits.
    const struct
    {
        int egg, r, timeline;
    } cases[] = {{0, 7, 1}, {0, 8, 2}, {1, 7, 8}, {2, 10, 1}, {1, 10, 11}, {0, -3, 4}, {1, INT32_MIN, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ZRN_EffectBreakEgg::idleAnimationOf(c.egg, c.r), c.timeline) << c.egg << " " << c.r;
}

class MammonPane : public LuckyDraw
{
protected:
    // The events and the gold come before the pane, whose cost label is expected to show the first
    // price of 20 from the start. No hammers are given, as an offering needs none.
    void SetUp() override
    {
        LuckyDraw::SetUp();
        openBoth();
        giveGoldAndHammers(1000, 0);
        pane = ZRN_ActivityLayerMammon::create();
        ASSERT_TRUE(pane);
        m_pScene->addChild(pane.get());
    }
    void reply(const GameFrame& frame)
    {
        // The controller must store the new cost before the pane redraws, or the label would still
        // show the old price after a draw.
        deliver(mammon(), frame);
        deliver(pane.get(), frame);
    }
    void destroyExtraSingletons() override
    {
        pane = nullptr;
        LuckyDraw::destroyExtraSingletons();
    }
    engine::RefPtr<ZRN_ActivityLayerMammon> pane;
};

TEST_F(MammonPane, TheCounterStopsOnThePrizeOrOnZerosAfterAFailure)
{
    EXPECT_EQ(pane->getCounter()->getString(), "00000");
    EXPECT_EQ(pane->getLabelNeedGold()->getString(), "20");
    pane->onConsecrateClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(pane->isRolling());
    ASSERT_TRUE(m_server.waitForFrame(Lucky::kDrawRequest, 5s).has_value());
    // The counter was already rolling when the failure arrived, so the pane has to stop it, put
    // the zeros back and accept a new press.
    reply(drawFrame(4));
    EXPECT_FALSE(pane->isRolling()) << "nothing was won";
    EXPECT_EQ(pane->getCounter()->getString(), "00000");
    EXPECT_TRUE(pane->isReady());

    pane->onConsecrateClick(nullptr, engine::ControlEvent::TouchUpInside);
    reply(drawFrame(1, 10010, 150, 1234, 50));
    EXPECT_FALSE(pane->isReady());
    EXPECT_EQ(pane->getLabelNeedGold()->getString(), "50") << "the labels are redrawn";
    // This press comes while the pane is not ready. One tick after it the counter settles on the
    // prize, padded to five digits, and the stored prize returns to 0.
    pane->onConsecrateClick(nullptr, engine::ControlEvent::TouchUpInside);
    pane->update_num(0);
    EXPECT_EQ(pane->getCounter()->getString(), "01234");
    EXPECT_FALSE(pane->isRolling());
    EXPECT_EQ(pane->getPrize(), 0u);
}

TEST_F(MammonPane, WithNoOfferingsLeftTheButtonIsOffAndTheLabelsStay)
{
    // Start 0 and an end near the 32-bit limit keep the event running, so the 0 times left alone
    // switch the button off. The cost of 999 is there to be noticed: the label must keep its 20.
    toBoth(infoFrame(1, 1, {Record{10010, 1, 0, 0xFFFFFFF0u, 5, 0, 999, 0, 0}}));
    pane->dirtyWindow();
    EXPECT_TRUE(pane->getNodeOver()->isVisible());
    EXPECT_FALSE(pane->getNodeIn()->isVisible());
    EXPECT_FALSE(pane->getButton()->isEnabled());
    EXPECT_EQ(pane->getLabelNeedGold()->getString(), "20");
    // Max gold 0 rolls only zeros.
    pane->rand_num();
    for (int i = 0; i < 3; ++i)
    {
        pane->update_num(0);
        EXPECT_EQ(pane->getCounter()->getString(), "00000");
    }
}
} // namespace
