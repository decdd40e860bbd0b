/*
 * Plays single steps on fighters of a small stage and reads back their bars, rage, damage numbers,
 * animations and final states. Played steps go through excuteAction, after which game time is
 * advanced, because many changes wait for a later effect. The last test takes the skip path
 * instead, where preSkipAction comes first and skipAction applies the outcome of a step at once.
 * Where a test needs several stages, it removes the old one before building the next.
 */
#include "StageFixture.h"

#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleFighter.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_EffectiveNodeDamage.h"

#include "layout/AnimationManager.h"
#include "scene/Layer.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

using zrntest::BattleStep;
namespace Steps = zrntest::BattleSteps;

namespace
{
// The meaning of addHp follows the kind of step: a change of HP, the id of a new body such as
// 1005, a skill id such as 10013, or the reaction a miss plays.
BattleStep stepAt(int8_t position, int16_t action, int32_t addHp, int8_t addSp = 0, uint8_t state = 0,
                  int8_t type = Steps::kSkill)
{
    BattleStep s;
    s.position = position;
    s.actionId = action;
    s.addHp = addHp;
    s.addSp = addSp;
    s.state = state;
    s.type = type;
    return s;
}

int numbersOn(const ZRN_BattleLayerMain* stage)
{
    int n = 0;
    // The effect layer can hold other nodes too; the tag picks out the damage numbers.
    for (const engine::Node* child : stage->getEffectLayer()->getChildren())
        n += child->getTag() == ZRN_BattleFighter::kTagDamage;
    return n;
}

// The damage numbers on the effect layer as text, read back from their glyphs ("-700").
std::vector<std::string> numberTexts(const ZRN_BattleLayerMain* stage)
{
    std::vector<std::string> texts;
    for (engine::Node* child : stage->getEffectLayer()->getChildren())
    {
        auto* damage = dynamic_cast<ZRN_EffectiveNodeDamage*>(child);
        if (!damage || child->getTag() != ZRN_BattleFighter::kTagDamage || !damage->getNumber())
            continue;
        std::string text;
        for (engine::Node* glyph : damage->getNumber()->getChildren())
        {
            auto* sprite = dynamic_cast<engine::Sprite*>(glyph);
            const std::string name = sprite ? sprite->getSpriteFrameName() : "";
            // The second character of a glyph's frame name tells what it shows: m becomes a minus,
            // p a plus, and others are taken as they are. Frames with m, 7, 0 and 0 in that place
            // read as "-700". The length check guards the index and also drops glyphs that are no
            // sprites, whose name is empty.
            if (name.size() > 1)
                text += name[1] == 'm' ? '-' : name[1] == 'p' ? '+' : name[1];
        }
        texts.push_back(text);
    }
    return texts;
}

std::string running(const ZRN_BattleFighter* f)
{
    return f->getAnimationManager()->getRunningSequenceName();
}
} // namespace

class FighterTest : public StageFixture
{
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        // Loaded after the base set-up, so that nothing loaded there can replace the actions of
        // this file.
        ZRN_ActionData::getInstance()->loadAction(fixturePath("fighter_actions.xml"));
    }
};

TEST_F(FighterTest, HpChangesCountUpToTheMaximumAndEmptyBarsStayAtZero)
{
    stageOf(smallRecord({}));
    ZRN_BattleFighter* f = fighter(1);
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(f->getHpPercent(), 50.f);
    f->calcHp(800); // 500 missing: only those count
    EXPECT_EQ(f->getCurHp(), 1000u);
    EXPECT_EQ(f->getHpChange(), 500);
    f->calcHp(-1500); // more than it has: the whole blow counts
    EXPECT_EQ(f->getCurHp(), 0u);
    // The change adds up over calls and is not cut at zero as the bar is: 500 gained and then 1500
    // taken gives -1000.
    EXPECT_EQ(f->getHpChange(), -1000);
    EXPECT_FLOAT_EQ(f->getHpPercent(), 0.f);

    // An actor with a maximum of 0 shows an empty bar, however it is healed.
    zrntest::BattleRecord broken = smallRecord({});
    // A maximum of 0 must not reach the percentage as a divisor.
    broken.actors[0].maxHp = 0;
    broken.actors[0].hp = 0;
    m_stage->removeFromParent();
    stageOf(broken);
    fighter(1)->calcHp(100);
    EXPECT_FLOAT_EQ(fighter(1)->getHpPercent(), 0.f);
}

TEST_F(FighterTest, RagePipsCountAndTheFlashBlinksFromAHundred)
{
    stageOf(smallRecord({}));
    ZRN_BattleFighter* f = fighter(1);
    struct Row
    {
        uint64_t sp;
        int pips;
        const char* flash;
        const char* count;
    };
    // Each full 25 rage lights a pip, up to four: 99 gives 3 and 24 gives 0. Above four the label
    // counts instead, so 125 reads x5 and 250 reads x10, while exactly 100 shows no label. The row
    // of 24 after 125 checks that the flash and the label are also taken back.
    for (const Row& row : {Row{99, 3, "stop", ""}, Row{100, 4, "blink", ""}, Row{125, 4, "blink", "x5"},
                           Row{24, 0, "stop", ""}, Row{250, 4, "blink", "x10"}})
    {
        f->setCurSp(row.sp);
        // Adding 0 changes no rage but brings the pips, flash and label in line with the value
        // just set.
        f->calcSp(0);
        EXPECT_EQ(f->getVisiblePips(), row.pips) << row.sp;
        EXPECT_EQ(f->getSpFlashTimelines()->getRunningSequenceName(), row.flash) << row.sp;
        EXPECT_EQ(f->getCountLabel()->getString(), row.count) << row.sp;
    }
    // Spending rage that leaves a hundred or more leaves the flash as it was.
    f->setCurSp(200);
    f->calcSp(0);
    runGame(0.2f);
    // 200 - 50 leaves 150, still above the threshold, so the blinking must not be stopped.
    f->calcSp(-50);
    EXPECT_EQ(f->getSpFlashTimelines()->getRunningSequenceName(), "blink");
}

TEST_F(FighterTest, AMissPlaysItsReactionAndChangesNothing)
{
    // The 13 in addHp names the reaction and the 25 is rage. Neither may reach the bars, so HP
    // stays at 800 and rage at 0.
    stageOf(smallRecord({stepAt(-1, 13, 13, 25, Steps::kMiss)}));
    ZRN_BattleFighter* f = fighter(-1);
    m_stage->excuteAction(step(0), "");
    EXPECT_EQ(running(f), "dodge");
    runGame(1.0f);
    EXPECT_EQ(f->getCurHp(), 800u);
    EXPECT_EQ(f->getCurSp(), 0u);
    EXPECT_EQ(numbersOn(m_stage), 0);
}

TEST_F(FighterTest, ALateBodiedActionChangesTheBarsWhenItsSecondEffectStarts)
{
    // The same step runs twice, differing only in the late-body flag, so any difference in timing
    // comes from that flag.
    for (uint8_t state : {uint8_t{0}, uint8_t{ZRN_BattleFighter::kStateLateBody}})
    {
        stageOf(smallRecord({stepAt(-1, 2, -100, 0, state)}));
        ZRN_BattleFighter* f = fighter(-1);
        m_stage->excuteAction(step(0), "");
        if (state == 0)
        {
            EXPECT_EQ(f->getCurHp(), 700u) << "a plain action changes the bar at once";
            EXPECT_EQ(running(f), "skill");
        }
        else
        {
            EXPECT_EQ(f->getCurHp(), 800u);
            EXPECT_NE(running(f), "skill");
            runGame(0.5f);
            EXPECT_EQ(f->getCurHp(), 800u) << "before the second effect";
            EXPECT_EQ(numbersOn(m_stage), 0);
            // The second effect starts between 0.5 and 0.65. The bar, the body's animation and the
            // number all have to change together at that point, taking HP from 800 to 700.
            runGame(0.15f);
            EXPECT_EQ(f->getCurHp(), 700u);
            EXPECT_EQ(running(f), "skill");
            EXPECT_EQ(numbersOn(m_stage), 1);
        }
        m_stage->removeFromParent();
    }
}

TEST_F(FighterTest, ARageSkillOpensWithTheFlashThenItsNameThenTheAttack)
{
    stageOf(smallRecord({stepAt(1, 6, 0, -100, 0, Steps::kRage)}));
    ZRN_BattleFighter* f = fighter(1);
    // 150 covers the cost of 100 and leaves 50, so the expected rest differs from an empty gauge.
    f->setCurSp(150);
    m_stage->excuteAction(step(0), "");
    EXPECT_EQ(f->getCurSp(), 50u) << "the rage is spent with the flash";
    engine::Node* names = findNode(f, "skillname");
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->getChildren().empty());
    // The flash's "blink" lasts 0.6 s; the name follows it, the attack 1.0 s later.
    ASSERT_TRUE(runUntil([&] { return !names->getChildren().empty(); }, 60));
    const auto* label = dynamic_cast<engine::Label*>(findNode(names, "name"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), f->getMustKillName());
    EXPECT_EQ(label->getString(), "擒龙手");
    // 0.9 stops just short of the 1.0 s between name and attack; the short wait that follows then
    // has to catch the attack.
    runGame(0.9f);
    EXPECT_NE(running(f), "rage");
    ASSERT_TRUE(runUntil([&] { return running(f) == "rage"; }, 20));
}

TEST_F(FighterTest, ARageSkillWithoutItsFlashGoesOnAtOnce)
{
    // This layout has a root but no timeline, so there is no end of a blink that could bring on
    // the name.
    shadowLayout(ZRN_BattleFighter::kRageFlashFile,
                 "<layout version=\"1\"><node name=\"root\"/></layout>");
    stageOf(smallRecord({stepAt(1, 6, 0, -100, 0, Steps::kRage)}));
    ZRN_BattleFighter* f = fighter(1);
    m_stage->excuteAction(step(0), "");
    EXPECT_FALSE(findNode(f, "skillname")->getChildren().empty()) << "the name shows at once";
    // Only the flash is left out. The pause between the name and the attack stays the same as with
    // it.
    runGame(0.9f);
    EXPECT_NE(running(f), "rage");
    EXPECT_TRUE(runUntil([&] { return running(f) == "rage"; }, 20)) << "the attack still follows";
}

TEST_F(FighterTest, ADeathShowsTheNumberThenDiesOnceAndARevivalReturnsToIdle)
{
    stageOf(smallRecord({stepAt(1, 11, -600, 25, Steps::kDead), stepAt(1, 9, 400)}));
    ZRN_BattleFighter* f = fighter(1);
    engine::Node* holderNode = f->getParent();
    // The marker of a dead fighter is tagged with its position, here 1, plus a base. It hangs on
    // the fighter's parent, so it stays visible while the fighter itself is hidden.
    const int markerTag = 1 + ZRN_BattleFighter::kTagDeadBase;
    m_stage->excuteAction(step(0), "");
    EXPECT_TRUE(f->isDying());
    // 500 - 600 stops at zero, and the bar is already empty while the death animation is still to
    // come.
    EXPECT_EQ(f->getCurHp(), 0u);
    EXPECT_EQ(numbersOn(m_stage), 1);
    EXPECT_TRUE(f->isVisible()) << "the number first";
    ASSERT_TRUE(runUntil([&] { return running(f) == "death"; }, 120));
    ASSERT_TRUE(runUntil([&] { return !f->isVisible(); }, 120));
    EXPECT_NE(holderNode->getChildByTag(markerTag), nullptr);
    // 50 + 25 gives 75. The step passes through both the blow and the death, and adding its rage
    // in both would give 100.
    EXPECT_EQ(f->getCurSp(), 75u) << "the killing step's rage counts once";

    // The step is an ordinary heal of 400 with no flag for a revival; that the fighter was dead
    // makes it one.
    m_stage->excuteAction(step(1), "");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(holderNode->getChildByTag(markerTag), nullptr);
    EXPECT_EQ(f->getCurHp(), 400u);
    EXPECT_EQ(running(f), "revive");
    ASSERT_TRUE(runUntil([&] { return running(f) == "idle"; }, 120)) << "back to idle after the revival";
    EXPECT_EQ(f->getCurSp(), 75u);
}

TEST_F(FighterTest, EveryStunAddsAMarkAndEachWakeRemovesOne)
{
    // The first two steps carry the stun flag beside a blow of 10. The third has no flag, and its
    // action takes one mark away.
    stageOf(smallRecord({stepAt(-1, 11, -10, 0, Steps::kStunned), stepAt(-1, 11, -10, 0, Steps::kStunned),
                         stepAt(-1, 5, 0)}));
    ZRN_BattleFighter* f = fighter(-1);
    m_stage->excuteAction(step(0), "");
    m_stage->excuteAction(step(1), "");
    EXPECT_EQ(f->getStunCount(), 2);
    m_stage->excuteAction(step(2), "");
    EXPECT_EQ(f->getStunCount(), 1);
    m_stage->recovery();
    EXPECT_EQ(f->getStunCount(), 0);
    // Two blows had brought HP down to 780. recovery restores the starting 800 and clears the
    // summed change along with the last mark.
    EXPECT_EQ(f->getCurHp(), 800u);
    EXPECT_EQ(f->getHpChange(), 0);
}

TEST_F(FighterTest, AChangeOfBodySwapsPictureAndNameLaterAndKeepsTheBars)
{
    // Here addHp holds the new body's id, 1005, and the 30 rage is there to be ignored: the bars
    // must still show 500 and 50 at the end.
    stageOf(smallRecord({stepAt(1, 1, 1005, 30, 0, ZRN_BattleAction::kTypeKeepGauges)}));
    ZRN_BattleFighter* f = fighter(1);
    const std::string before = f->getNameLabel()->getString();
    m_stage->excuteAction(step(0), "");
    EXPECT_EQ(f->getNameLabel()->getString(), before);
    EXPECT_EQ(f->getPartnerTid(), 1001);
    // 0.45 lies just before the swap, so the old body must still be there; the new one has to
    // follow within the short wait.
    runGame(0.45f);
    EXPECT_EQ(f->getPartnerTid(), 1001);
    ASSERT_TRUE(runUntil([&] { return f->getPartnerTid() == 1005; }, 10));
    EXPECT_EQ(f->getNameLabel()->getString(), "苏晚晴");
    EXPECT_EQ(f->getCurHp(), 500u);
    EXPECT_EQ(f->getCurSp(), 50u);
}

// Skipping applies the end state at once, and never reads what is not an HP change as one.
TEST_F(FighterTest, SkippedStepsApplyTheirEndState)
{
    // survives stands for several results at once: the return value, the fighter's visibility, the
    // actor's dead flag, and whether a number appears.
    struct Row
    {
        const char* what;
        BattleStep step;
        uint64_t hp;
        uint64_t sp;
        bool survives;
    };
    // The fighter starts with 500 HP and 50 rage. The blow gives 500 - 200 = 300 and 50 + 25 = 75,
    // and the heal of 900 stops at the maximum of 1000. The killing blow of 700 empties the bar,
    // yet its number shows the full 700, not the 500 that were left.
    const Row rows[] = {
        {"blow", stepAt(1, 11, -200, 25), 300, 75, true},
        {"heal past the maximum", stepAt(1, 12, 900, 0), 1000, 50, true},
        {"miss naming its reaction", stepAt(1, 13, 13, 0, Steps::kMiss), 500, 50, true},
        {"change of body", stepAt(1, 1, 1005, 0, 0, ZRN_BattleAction::kTypeKeepGauges), 500, 50, true},
        {"combined skill naming its skill", stepAt(1, 40, 10013, 0, 0, Steps::kCombineSkill), 500, 50, true},
        {"killing blow", stepAt(1, 11, -700, 25, Steps::kDead | Steps::kCritical), 0, 75, false},
    };
    for (const Row& row : rows)
    {
        stageOf(smallRecord({row.step}));
        ZRN_BattleFighter* f = fighter(1);
        // Called before the first skipped step, as the skip path expects; skipAction then needs no
        // game time to pass.
        m_stage->preSkipAction();
        EXPECT_EQ(f->skipAction(step(0)), row.survives) << row.what;
        EXPECT_EQ(f->getCurHp(), row.hp) << row.what;
        EXPECT_EQ(f->getCurSp(), row.sp) << row.what;
        EXPECT_EQ(f->isVisible(), row.survives) << row.what;
        EXPECT_EQ(f->getActor()->getDead(), !row.survives) << row.what;
        // A skipped death shows what the fighter lost in all.
        EXPECT_EQ(numberTexts(m_stage), row.survives ? std::vector<std::string>{} : std::vector<std::string>{"-700"})
            << row.what;
        m_stage->removeFromParent();
    }

    // Two blows skipped, the second killing: the one number is the sum of both.
    stageOf(smallRecord({stepAt(1, 11, -200, 25), stepAt(1, 11, -400, 0, Steps::kDead)}));
    ZRN_BattleFighter* f = fighter(1);
    m_stage->preSkipAction();
    // The first blow leaves 300 and shows no number. The second takes 400 and kills, and only then
    // does the sum of 200 and 400 appear.
    EXPECT_TRUE(f->skipAction(step(0)));
    EXPECT_FALSE(f->skipAction(step(1)));
    EXPECT_EQ(numberTexts(m_stage), std::vector<std::string>{"-600"});
}
