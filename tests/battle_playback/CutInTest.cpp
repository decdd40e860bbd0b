// Combined-skill and single-skill cut-ins played on the stage to their completion, also when
// their skill or layouts are missing; the stage's speed button against the server's gates.
#include "StageFixture.h"

#include "GateMessages.h"
#include "SamplePlayer.h"

#include "battle/ZRN_BattleCombineSkillPlayer.h"
#include "battle/ZRN_BattleFighter.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/windows/EffectOutline.h"
#include "framework/windows/EffectSprite.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "player/ZRN_RoleData.h"

#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

#include "platform/FileUtils.h"
#include "ui/ProgramState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using zrntest::BattleStep;
namespace Steps = zrntest::BattleSteps;

namespace
{
// Builds a combined-skill step cast from position 1 on the fighters at -1 and -3. For this step
// type addHp carries the skill's id, not a change of HP.
BattleStep combined(int32_t skill)
{
    BattleStep s;
    s.position = 1;
    s.type = Steps::kCombineSkill;
    s.actionId = 40;
    s.addHp = skill;
    s.targets = {-1, -3};
    return s;
}

int veils(engine::Node* layer)
{
    int count = 0;
    // Only direct children are looked at; each colour layer among them adds 1 to the count.
    for (engine::Node* child : layer->getChildren())
        count += dynamic_cast<engine::LayerColor*>(child) != nullptr;
    return count;
}

// Counts the message windows on the running scene. Earlier windows may still be up, so callers
// compare against a count taken beforehand.
int messages()
{
    int count = 0;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        count += dynamic_cast<ZRN_ShowMessageWindow*>(child) != nullptr;
    return count;
}
} // namespace

// Extends the stage with a helper that watches a cut-in while it runs, because the veil and the
// hidden targets can no longer be seen once it has ended.
class CutInTest : public StageFixture
{
protected:
    // Plays the step's cut-in and waits for its completion; the number of completions.
    int playToEnd(int index, bool& sawVeil, bool& sawTargetsHidden)
    {
        int calls = 0;
        sawVeil = false;
        sawTargetsHidden = false;
        // Completions are counted instead of flagged, so that a callback fired twice fails the
        // test just as a missing one does.
        m_stage->playCombineAction(step(index), [&](ZRN_SkillAnimation*) { ++calls; });
        runUntil(
            [&] {
                // The stop condition doubles as a probe on every check. Both flags latch: once the
                // veil or a hidden target has been seen, the flag stays true although the sight
                // itself passes.
                sawVeil = sawVeil || veils(m_stage->getEffectLayer()) > 0;
                sawTargetsHidden = sawTargetsHidden || !fighter(-1)->isVisible();
                return calls > 0;
            },
            60 * 20);
        // Two more frames give a second completion the chance to show up in the count, and let the
        // cut-in's nodes go away before the caller looks at the stage.
        runFrames(2);
        return calls;
    }
};

TEST_F(CutInTest, ACombinedSkillPlaysItsCutInAndHandsControlBack)
{
    // Both steps have the combined-skill type; only the skill id differs, and it decides which
    // cut-in is shown.
    stageOf(smallRecord({combined(10013), combined(10011)}));
    for (int index : {0, 1})
    {
        SCOPED_TRACE(index == 0 ? "combined skill" : "normal skill on the single cut-in");
        bool veil = false;
        bool hidden = false;
        EXPECT_EQ(playToEnd(index, veil, hidden), 1);
        EXPECT_TRUE(veil) << "the veil darkens the stage while it plays";
        EXPECT_TRUE(hidden) << "the targets stand on the cut-in meanwhile";
        EXPECT_EQ(veils(m_stage->getEffectLayer()), 0) << "and is gone afterwards";
        EXPECT_TRUE(fighter(-1)->isVisible());
        EXPECT_TRUE(fighter(-3)->isVisible());
        // One stage plays both steps in turn, so the player has to be empty and idle again before
        // the next one starts.
        EXPECT_EQ(m_stage->getCombineSkillPlayer()->getCutIn(), nullptr);
        EXPECT_FALSE(m_stage->getCombineSkillPlayer()->isPlaying());
        // The caster may return later than the targets, so more game time passes before it is
        // checked.
        runGame(1.0f);
        EXPECT_TRUE(fighter(1)->isVisible()) << "the caster is back";
    }
    // The step just played is not played again.
    EXPECT_FALSE(m_stage->getCombineSkillPlayer()->playAction(step(1), 1001));
}

// The targets stand on the cut-in as their cards, drawn with a red outline.
TEST_F(CutInTest, TheTargetsCardsAreOutlinedInRed)
{
    // As the game's start-up adds it: the card pictures.
    engine::FileUtils::getInstance()->addSearchPath("texture/");
    stageOf(smallRecord({combined(10013)}));
    // Holding references keeps the cards alive after the cut-in has removed them, so that they can
    // be inspected at the end. It also keeps their addresses from being reused, which would upset
    // the duplicate check.
    std::vector<engine::RefPtr<engine::Node>> cards;
    int calls = 0;
    m_stage->playCombineAction(step(0), [&](ZRN_SkillAnimation*) { ++calls; });
    // Walks the node tree recursively and runs again on every check, hence the test for cards
    // already collected.
    std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
        if (node->getName() == "enemyCard" &&
            std::none_of(cards.begin(), cards.end(), [node](const auto& seen) { return seen.get() == node; }))
            cards.emplace_back(node);
        for (engine::Node* child : node->getChildren())
            collect(child);
    };
    runUntil(
        [&] {
            collect(engine::Director::getInstance()->getRunningScene());
            return calls > 0;
        },
        60 * 20);
    // With no cards the loop below would pass without having checked anything.
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards)
    {
        auto* sprite = dynamic_cast<EffectSprite*>(card.get());
        ASSERT_NE(sprite, nullptr);
        auto* outline = dynamic_cast<EffectOutline*>(sprite->getDefaultEffect());
        ASSERT_NE(outline, nullptr);
        const engine::ProgramState* state = outline->getGLProgramState();
        EXPECT_EQ(state->getUniform("u_outlineColor")->values, (std::vector<float>{1.f, 0.f, 0.f}));
        EXPECT_FLOAT_EQ(state->getUniform("u_radius")->values.at(0), 0.0014f);
    }
}

TEST_F(CutInTest, ACutInWithoutItsSkillOrLayoutsStillCompletes)
{
    // The replacements parse as layouts but contain no nodes. They have to be in place before the
    // cut-ins load them.
    shadowLayout("res/skill_single.ccbi", "<layout version=\"1\"></layout>");
    shadowLayout("res/eff_node_fazhen.ccbi", "<layout version=\"1\"></layout>");
    // 9999 covers the missing skill; the other two ids exist and meet the emptied layouts.
    stageOf(smallRecord({combined(9999), combined(10011), combined(10013)}));
    for (int index : {0, 1, 2})
    {
        SCOPED_TRACE(index);
        bool veil = false;
        bool hidden = false;
        // Whether a veil or hidden targets were seen is left open here, since little may be left
        // to show. What counts is one completion and a stage restored afterwards.
        EXPECT_EQ(playToEnd(index, veil, hidden), 1);
        EXPECT_EQ(veils(m_stage->getEffectLayer()), 0);
        EXPECT_TRUE(fighter(-1)->isVisible());
    }
}

TEST_F(CutInTest, TheSpeedButtonKeepsToTheGates)
{
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    // Level 99 is out of the sample player's reach, so both faster speeds are refused.
    player.gates.speed2Level = 99;
    player.gates.speed3Level = 99;
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(player.gates));
    // The level is static and outlives a stage, so a value left by an earlier test would otherwise
    // carry over into this one.
    ZRN_BattleLayerMain::m_nSpeedLevel = 1;
    stageOf(smallRecord({}));
    const engine::Vec2 button = findNode(m_stage, "speedButton")->convertToWorldSpaceAR(engine::Vec2());
    auto scale = [&] { return director()->getScheduler()->getTimeScale(); };

    const int before = messages();
    tap(button);
    EXPECT_EQ(messages(), before + 1) << "the gate says why";
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 1);
    // Refusals alternate: the first tap shows a message, the second only falls back to level 1,
    // and the third shows a message again.
    tap(button);
    EXPECT_EQ(messages(), before + 1) << "a repeated refusal falls back silently";
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 1);
    EXPECT_FLOAT_EQ(scale(), 1.2f);
    tap(button);
    EXPECT_EQ(messages(), before + 2);

    player.gates.speed2Level = 0;
    player.gates.speed3Level = 0;
    deliver(ZRN_GameController::getInstance(), zrntest::GateMessages::roleControl(player.gates));
    // With the gates open the taps go round: from 1.2 to 1.8, then 2.5, then back to 1.2 at level
    // 1.
    for (float expected : {1.8f, 2.5f, 1.2f})
    {
        tap(button);
        EXPECT_FLOAT_EQ(scale(), expected);
    }
    EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 1);
    m_stage->onBattleComplated();
    // The scale belongs to the scheduler, not the stage, so without this reset the rest of the
    // game would keep running at battle speed.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

// The battle goes on after each combined skill, whether its cut-in played or could not start.
TEST_F(CutInTest, ABattleGoesOnAfterItsCombinedSkills)
{
    BattleStep hit;
    hit.position = 1;
    hit.actionId = 9;
    hit.addHp = -10;
    hit.targets = {-1};
    // Plain blows follow both combined skills, the playable one and 9999, so a battle stuck on
    // either would never reach its last step.
    auto record = readRecord(smallRecord({combined(10013), hit, combined(9999), hit, hit}));
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleData(record.get());
    ZRN_BattleScene* battle = ZRN_BattleScene::scene(info);
    ASSERT_NE(battle, nullptr);
    // The scene is asked for its step index after it has been left, so it must outlive its place
    // on the stack.
    engine::RefPtr<ZRN_BattleScene> keep(battle);
    engine::Scene* base = director()->getRunningScene();
    ASSERT_TRUE(pushBattleScene(battle));
    battle->start(ZRN_BattleLogic::kStartDelay);
    // The base scene may still be the running one just after the push, so the step index is needed
    // to tell a finished battle from one that has not begun.
    ASSERT_TRUE(runUntil([&] { return director()->getRunningScene() == base && battle->getStepIndex() > 0; },
                         60 * 60));
    EXPECT_GE(battle->getStepIndex(), record->getActionCount());
}
