/*
 * Checks the battle stage from the outside: where fighters stand, how gauges, shakes, banners and
 * touches behave, and when callbacks come. Most tests build a stage with stageOf, act on it
 * through its public calls or through taps, let frames or game time pass, and then read positions,
 * visibility, tags and timeline names back from the node tree. The entrance test builds its stage
 * by hand, because stageOf returns only after the fighters have entered.
 */
#include "StageFixture.h"

#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleAniHTBianhua.h"
#include "battle/ZRN_BattleFighter.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_BattleLayerMoqiDescription.h"
#include "battle/ZRN_BattleNodeMustKill.h"
#include "battle/ZRN_BattleNodeSkillName.h"
#include "battle/ZRN_PartnerSkillData.h"

#include "layout/AnimationManager.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using zrntest::BattleRecord;
using zrntest::BattleStep;
namespace Steps = zrntest::BattleSteps;

class StageTest : public StageFixture
{
};

TEST_F(StageTest, PositionsMapToSlotsAndBogusOnesToNone)
{
    // The expected slots follow the units digit, which must be 1 to 6, and a negative position
    // adds 6. So -26 gives 6 + 6 - 1 = 11 and 16 gives 5, while 10 and 27, with units digits 0 and
    // 7, have no slot.
    const std::map<int, int> slots = {{1, 0}, {6, 5}, {-1, 6}, {-11, 6}, {-21, 6}, {-26, 11}, {16, 5},
                                      {0, -1}, {7, -1}, {-17, -1}, {27, -1}, {10, -1}};
    for (const auto& [position, index] : slots)
        EXPECT_EQ(ZRN_BattleLayerMain::getNodeIndexByPos(position), index) << position;
}

TEST_F(StageTest, ABossDefenderStandsInItsBossHolder)
{
    stageOf(smallRecord({}));
    ZRN_BattleFighter* boss = fighter(-3);
    ZRN_BattleFighter* plain = fighter(-1);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(boss->isBoss());
    EXPECT_FALSE(plain->isBoss());
    // The named holder is two levels up, since a fighter hangs from a node inside it.
    EXPECT_EQ(boss->getParent()->getParent()->getName(), "boss3");
    EXPECT_EQ(plain->getParent()->getParent()->getName(), "b1");
    EXPECT_EQ(fighter(1)->getParent()->getParent()->getName(), "a1");
    // The record has no actor at -2, and an empty place gives null.
    EXPECT_EQ(fighter(-2), nullptr);
}

TEST_F(StageTest, ABogusActingPositionShowsOnNoFighter)
{
    std::vector<BattleStep> steps;
    // None of these has a units digit from 1 to 6, so no step may find a fighter.
    for (int8_t position : {int8_t{7}, int8_t{0}, int8_t{-17}, int8_t{-27}})
    {
        BattleStep s;
        s.position = position;
        s.actionId = 11;
        // The damage and the dead state make a wrong hit visible: a fighter that took the step
        // would show an HP change or disappear.
        s.addHp = -300;
        s.state = Steps::kDead;
        steps.push_back(s);
    }
    stageOf(smallRecord(steps));
    for (int i = 0; i < 4; ++i)
        m_stage->excuteAction(step(i), "");
    // Time passes before the checks so that a delayed effect would show up too.
    runGame(2.f);
    for (int position : {1, -1, -3})
    {
        EXPECT_TRUE(fighter(position)->isVisible()) << position;
        EXPECT_EQ(fighter(position)->getHpChange(), 0) << position;
    }
}

TEST_F(StageTest, TeamGaugesFillUpEmptyAgainAndNeverFillAtMaximumZero)
{
    struct Row
    {
        const char* what;
        uint16_t atkInit, atkMax, defInit, defMax;
        int16_t addTp;
        float atkPercent, defPercent;
        bool animation;
    };
    // Position 1 is on the attacker's side, so addTp goes to that gauge alone. Only meeting the
    // maximum starts the piece and empties the gauge: 90 + 10 = 100 does, while 90 + 15 stays at
    // 105 percent without a piece. With a maximum of 0 the gauge reads 0 and starts nothing.
    const Row rows[] = {
        {"filled exactly", 90, 100, 0, 100, 10, 0.f, 0.f, true},
        {"passed without equalling", 90, 100, 0, 100, 15, 105.f, 0.f, false},
        {"short of full", 40, 100, 0, 100, 10, 50.f, 0.f, false},
        {"maximum 0", 0, 0, 0, 0, 10, 0.f, 0.f, false},
    };
    for (const Row& row : rows)
    {
        BattleRecord record = smallRecord({});
        BattleStep s;
        s.position = 1;
        s.actionId = 11;
        s.addTp = row.addTp;
        record.steps = {s};
        record.attacker.initTp = row.atkInit;
        record.attacker.maxTp = row.atkMax;
        record.defender.initTp = row.defInit;
        record.defender.maxTp = row.defMax;
        // The gauge values must be in the record by now, because stageOf copies them from its
        // headers to the stage.
        stageOf(record);
        m_stage->excuteAction(step(0), "");
        EXPECT_FLOAT_EQ(m_stage->getAtkTpPercent(), row.atkPercent) << row.what;
        EXPECT_FLOAT_EQ(m_stage->getDefTpPercent(), row.defPercent) << row.what;
        EXPECT_EQ(m_stage->getAtkPrivityAni() != nullptr, row.animation) << row.what;
        // The next pass overwrites m_stage, so the old stage has to leave the scene here.
        m_stage->removeFromParent();
    }

    // Both full at the start: the defender's piece comes first and the attacker's waits.
    BattleRecord record = smallRecord({});
    record.attacker.initTp = 100;
    record.defender.initTp = 100;
    stageOf(record);
    int pieces = 0;
    for (engine::Node* child : m_stage->getEffectLayer()->getChildren())
        pieces += child->getTag() == ZRN_BattleLayerMain::kPrivityTag;
    EXPECT_EQ(pieces, 1);
    ASSERT_NE(m_stage->getDefPrivityAni(), nullptr);
    // The holder and the piece have different parents, so the holder's origin goes through world
    // space into the effect layer's space before the heights are compared.
    const engine::Vec2 expected = m_stage->getEffectLayer()->convertToNodeSpace(
        findNode(m_stage, "defPrivity")->convertToWorldSpaceAR(engine::Vec2()));
    EXPECT_NEAR(m_stage->getDefPrivityAni()->getPositionY(), expected.y, 0.01f);
    // Both gauges are already empty, although the attacker's piece has yet to appear.
    EXPECT_FLOAT_EQ(m_stage->getAtkTpPercent(), 0.f);
    EXPECT_FLOAT_EQ(m_stage->getDefTpPercent(), 0.f);
}

TEST_F(StageTest, FightersEnterOneTenthOfASecondApartAndThenTheStageIsReady)
{
    BattleRecord record = smallRecord({});
    record.actors = {{11, 1001, 1, 100, 100, 0, 0, 1, 1}, {12, 1002, 2, 100, 100, 0, 0, 1, 1},
                     {13, 1003, 3, 100, 100, 0, 0, 1, 1}, {21, 1004, -1, 100, 100, 0, 0, 1, 1},
                     {22, 1005, -2, 100, 100, 0, 0, 1, 1}};
    m_record = readRecord(record);
    m_stage = ZRN_BattleLayerMain::create();
    director()->getRunningScene()->addChild(m_stage);
    runFrames(1);
    ZRN_BattleLayerMain::moreSpeed(1.0f);
    engine::RefVector<ZRN_BattleActor> actors;
    // Every actor of the record is installed, without picking a wave, and playerEnter then starts
    // the entrance that is timed below.
    for (const auto& actor : m_record->getActors())
        actors.pushBack(actor.get());
    m_stage->installPlayers(actors, false);
    m_stage->playerEnter();
    // Entry order: attacker 1, defender 1, attacker 2, defender 2, attacker 3.
    const int order[] = {1, -1, 2, -2, 3};
    std::map<int, float> entered;
    float readyAt = -1.f;
    float t = 0.f;
    // The limit of 120 frames ends the loop if the stage never gets ready; readyAt then stays at
    // -1 and the last check fails.
    for (int frame = 0; frame < 120 && readyAt < 0.f; ++frame)
    {
        runFrames(1);
        t += kFrame;
        for (int position : order)
            if (fighter(position)->isVisible() && !entered.count(position))
                entered[position] = t;
        if (m_stage->getAnimationManager()->getRunningSequenceName() == "ready")
            readyAt = t;
    }
    // Entry number i is due at 0.1 * i seconds plus a frame, so defender 2, with i = 3, shows at
    // about 0.3 s. The tolerance is just over one frame, as times are sampled once per frame.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(entered[order[i]], 0.1f * static_cast<float>(i) + kFrame, kFrame * 1.01f) << order[i];
    // Five fighters at 0.1 s each put the ready timeline at 0.5 s, one interval after the last
    // entry.
    EXPECT_NEAR(readyAt, 0.5f + kFrame, kFrame * 1.01f);
}

TEST_F(StageTest, ShakesWithoutStepsOrWithANegativeIntervalDoNothing)
{
    stageOf(smallRecord({}));
    engine::Node* root = m_stage->getRootNode();
    // A negative interval must not move the root even for a single frame.
    m_stage->rock(3, -1.f);
    for (int frame = 0; frame < 12; ++frame)
    {
        runFrames(1);
        ASSERT_EQ(root->getPosition(), engine::Vec2(0.f, 0.f)) << "frame " << frame;
    }

    // Three steps through the table's points, then back to where it was; a shake of no steps
    // asked for meanwhile neither stops nor restarts it.
    std::vector<engine::Vec2> seen;
    m_stage->rock(3, 0.05f);
    m_stage->rock(0, 0.05f);
    for (int frame = 0; frame < 30; ++frame)
    {
        runFrames(1);
        const engine::Vec2 at = root->getPosition();
        // Only changes are recorded: a point held over several frames counts once, the resting
        // place before the first step is left out, and the return to it is kept as the last entry.
        if (seen.empty() ? !(at == engine::Vec2(0.f, 0.f)) : !(seen.back() == at))
            seen.push_back(at);
    }
    ZRN_PartnerSkillData* skills = ZRN_PartnerSkillData::getInstance();
    const std::vector<engine::Vec2> expected = {*skills->getRockPoint(0), *skills->getRockPoint(1),
                                                *skills->getRockPoint(2), engine::Vec2(0.f, 0.f)};
    EXPECT_EQ(seen, expected);
}

TEST_F(StageTest, TheSynergyButtonOpensOneDescriptionThatAnyTouchCloses)
{
    stageOf(smallRecord({}));
    const engine::Vec2 button = findNode(m_stage, "moqiButton")->convertToWorldSpaceAR(engine::Vec2());
    tap(button);
    tap(button);
    int open = 0;
    // Two taps on the button must leave exactly one description among the stage's children.
    for (engine::Node* child : m_stage->getChildren())
        open += child->getTag() == ZRN_BattleLayerMain::kMoqiTag;
    EXPECT_EQ(open, 1);
    ASSERT_NE(dynamic_cast<ZRN_BattleLayerMoqiDescription*>(m_stage->getChildByTag(ZRN_BattleLayerMain::kMoqiTag)),
              nullptr);

    // The touch that closes it reaches neither the stage (details stay) nor a button.
    tap(engine::Vec2(320.f, 600.f));
    runFrames(1);
    EXPECT_EQ(m_stage->getChildByTag(ZRN_BattleLayerMain::kMoqiTag), nullptr);
    EXPECT_TRUE(m_stage->isDetailShown());

    // A touch on the stage itself shows or hides every fighter's details.
    tap(engine::Vec2(320.f, 600.f));
    // With the description gone, the same point now reaches the stage and switches the details
    // off.
    EXPECT_FALSE(m_stage->isDetailShown());
    EXPECT_FALSE(findNode(fighter(1), "detail")->isVisible());
    tap(engine::Vec2(320.f, 600.f));
    EXPECT_TRUE(findNode(fighter(-1), "detail")->isVisible());
}

TEST_F(StageTest, ACombinedSkillThatCannotStartCompletesAtOnce)
{
    BattleStep combined;
    combined.position = 4; // no fighter there
    combined.type = Steps::kCombineSkill;
    combined.actionId = 40;
    combined.addHp = 10013;
    stageOf(smallRecord({combined}));
    // Without a step there is nothing to complete, so the call returns false and leaves the
    // callback alone.
    EXPECT_FALSE(m_stage->playCombineAction(nullptr, [](ZRN_SkillAnimation*) { FAIL() << "no step, no call"; }));
    int calls = 0;
    // The starting value is a marker that is never dereferenced. Being non-null, it proves that
    // the later null came from the callback.
    ZRN_SkillAnimation* given = reinterpret_cast<ZRN_SkillAnimation*>(1);
    EXPECT_FALSE(m_stage->playCombineAction(step(0), [&](ZRN_SkillAnimation* animation) {
        ++calls;
        given = animation;
    }));
    // No frame has run since the call, so the callback came before playCombineAction returned.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(given, nullptr);
}

TEST_F(StageTest, ATallBackgroundIsShrunkOntoTheBottomAndAMissingOneKeepsTheLayouts)
{
    stageOf(smallRecord({}));
    auto* background = dynamic_cast<engine::Sprite*>(findNode(m_stage, "background"));
    ASSERT_NE(background, nullptr);
    const engine::Vec2 before = background->getPosition();
    // A file that does not exist must leave the sprite's position and scale untouched.
    m_stage->setBattleScene(writablePath() + "none.png");
    EXPECT_EQ(background->getPosition(), before);
    EXPECT_FLOAT_EQ(background->getScale(), 1.f);

    m_stage->setBattleScene(fixturePath("tall_background.png"));
    // The picture is 1400 high and is drawn at 1400 * 0.77 = 1078. Its content size stays 1400,
    // because scaling does not change it, and the bottom anchor at y 0 puts its lower edge on the
    // ground line.
    EXPECT_FLOAT_EQ(background->getScale(), 0.77f);
    EXPECT_EQ(background->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    EXPECT_FLOAT_EQ(background->getPositionY(), 0.f);
    EXPECT_FLOAT_EQ(background->getContentSize().height, 1400.f);
}

TEST_F(StageTest, BannersShowTheirSkillNameAndLeaveWhenTheirTimelineEnds)
{
    stageOf(smallRecord({}));
    ZRN_BattleNodeSkillName* name = ZRN_BattleNodeSkillName::create();
    ASSERT_NE(name, nullptr);
    name->setSkillName("擒龙手");
    m_stage->addChild(name);
    // The timeline is already running when addChild returns; no frame is needed to start it.
    EXPECT_EQ(name->getAnimationManager()->getRunningSequenceName(), "show");
    // This reference keeps the banner alive after it leaves its parent, so the wait below can
    // still ask for getParent().
    engine::RefPtr<ZRN_BattleNodeSkillName> keepName(name);

    ZRN_BattleNodeMustKill* banner = ZRN_BattleNodeMustKill::create();
    ASSERT_NE(banner, nullptr);
    // A null template must be accepted and must not spoil the real one set next.
    banner->setTemplate(nullptr, 0);
    banner->setTemplate(fighter(1)->getPartnerTemplate(), 0);
    const auto* skill = dynamic_cast<engine::Label*>(findNode(banner, "skill"));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getString(), "擒龙手");
    EXPECT_TRUE(skill->isShadowEnabled());
    m_stage->addChild(banner);
    engine::RefPtr<ZRN_BattleNodeMustKill> keepBanner(banner);

    ASSERT_TRUE(runUntil([&] { return !name->getParent() && !banner->getParent(); }, 200));
}
