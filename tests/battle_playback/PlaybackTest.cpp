#include "StageFixture.h"

#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleFighter.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_BattleLogic.h"
#include "battle/ZRN_BattleScene.h"

#include "scene/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

using zrntest::BattleRecord;
using zrntest::BattleStep;
namespace Actions = zrntest::BattleActions;
namespace Steps = zrntest::BattleSteps;

namespace
{
// What the stage should show, step by step: each fighter's HP and rage and the two team gauges
// as the record's changes add up on the stage.
struct Expected
{
    std::map<int, int64_t> hp, maxHp, sp, startSp;
    int atk = 0, def = 0, atkMax = 0, defMax = 0;

    explicit Expected(const BattleRecord& r) : atkMax(r.attacker.maxTp), defMax(r.defender.maxTp)
    {
        for (const auto& a : r.actors)
        {
            hp[a.position] = static_cast<int64_t>(a.hp);
            maxHp[a.position] = static_cast<int64_t>(a.maxHp);
            sp[a.position] = a.sp;
            startSp[a.position] = a.sp;
        }
        atk = r.attacker.initTp;
        def = r.defender.initTp;
    }
    // A step the stage shows on its fighter.
    void shown(const BattleStep& s)
    {
        if (s.type != ZRN_BattleAction::kTypeKeepGauges)
        {
            auto settle = [](int& current, int gain, int maximum) {
                current += gain;
                if (maximum > 0 && current == maximum)
                    current = 0;
            };
            settle(def, s.position < 0 ? s.addTp : 0, defMax);
            settle(atk, s.position > 0 ? s.addTp : 0, atkMax);
        }
        if (s.state & Steps::kMiss)
            return;
        int64_t& h = hp[s.position];
        h = std::clamp<int64_t>(h + s.addHp, 0, maxHp[s.position]);
        if (s.state & Steps::kDead)
            h = 0;
        sp[s.position] += s.addSp;
    }
    // A new wave: the attackers recover, the gauges start again.
    void nextWave(const BattleRecord& r)
    {
        for (auto& [position, value] : hp)
            if (position > 0)
            {
                value = maxHp[position];
                sp[position] = startSp[position];
            }
        atk = r.attacker.initTp;
        def = r.defender.initTp;
    }
};

class CheckingStage : public ZRN_BattleLayerMain
{
public:
    std::function<void(ZRN_BattleAction*)> before, after;
    static CheckingStage* create() { return initialised(new CheckingStage()); }
    void excuteAction(ZRN_BattleAction* step, const std::string& text) override
    {
        if (before)
            before(step);
        ZRN_BattleLayerMain::excuteAction(step, text);
        if (after)
            after(step);
    }
};

class CheckingScene : public ZRN_BattleScene
{
public:
    std::function<void()> leaving;
    CheckingStage* stage = nullptr;
    static CheckingScene* make(ZRN_BattleInfo* info)
    {
        return static_cast<CheckingScene*>(setUp(new CheckingScene(), info));
    }
    bool initialize() override
    {
        stage = CheckingStage::create();
        return initializeWith(stage);
    }
    void onLeaveClicked(engine::Ref* sender) override
    {
        if (leaving && !left)
            leaving();
        left = true;
        ZRN_BattleScene::onLeaveClicked(sender);
    }
    bool left = false;
};
} // namespace

class PlaybackTest : public StageFixture
{
protected:
    CheckingScene* push(const BattleRecord& generated, bool canSkip = true)
    {
        return push(readRecord(generated), canSkip);
    }
    CheckingScene* push(const engine::RefPtr<ZRN_BattleData>& record, bool canSkip = true)
    {
        m_record = record;
        ZRN_BattleInfo* info = ZRN_BattleInfo::create();
        info->setBattleData(m_record.get());
        info->setCanSkipBattle(canSkip);
        CheckingScene* scene = CheckingScene::make(info);
        EXPECT_NE(scene, nullptr);
        director()->pushScene(scene);
        scene->start(ZRN_BattleLogic::kStartDelay);
        return scene;
    }
    // Two one-wave seeds whose records hold a revival, and a three-wave one whose attacker
    // reaches a later wave.
    static std::vector<std::pair<uint32_t, int>> chosenBattles()
    {
        std::vector<std::pair<uint32_t, int>> out;
        int revivals = 0;
        bool haveWaves = false;
        const auto holds = [](const BattleRecord& r, const std::function<bool(const BattleStep&)>& what) {
            return std::any_of(r.steps.begin(), r.steps.end(), what);
        };
        for (uint32_t seed = 1; seed < 200 && out.size() < 3; ++seed)
        {
            if (revivals < 2 &&
                holds(sampleRecord(1, seed), [](const BattleStep& s) { return s.actionId == Actions::kRevive; }))
            {
                out.emplace_back(seed, 1);
                ++revivals;
            }
            if (!haveWaves &&
                holds(sampleRecord(3, seed), [](const BattleStep& s) { return s.type == Steps::kNextWave; }))
            {
                out.emplace_back(seed, 3);
                haveWaves = true;
            }
        }
        return out;
    }
};

TEST_F(PlaybackTest, GeneratedBattlesShowTheirRecordsHpDeathsRevivalsAndGaugesStepByStep)
{
    const auto battles = chosenBattles();
    ASSERT_EQ(battles.size(), 3u);
    for (const auto& [seed, waves] : battles)
    {
        const std::string what = "seed " + std::to_string(seed) + " waves " + std::to_string(waves);
        const BattleRecord generated = sampleRecord(waves, seed);
        Expected expected(generated);
        engine::RefPtr<CheckingScene> scene(push(generated));
        CheckingStage* stage = scene->stage;
        size_t next = 0;  // the next record step not yet accounted for
        int shown = 0, revived = 0, died = 0;
        auto indexOf = [&](const ZRN_BattleAction* step) {
            for (int i = 0; i < m_record->getActionCount(); ++i)
                if (m_record->getActionByIndex(i) == step)
                    return static_cast<size_t>(i);
            return generated.steps.size();
        };
        auto checkFighters = [&](const std::string& when) {
            for (const auto& [position, hp] : expected.hp)
            {
                const ZRN_BattleFighter* f = stage->getPlayerByPos(position);
                if (f && f->getActor()->getPetPos() == position)
                {
                    ASSERT_EQ(static_cast<int64_t>(f->getCurHp()), hp) << what << " " << when << " at " << position;
                }
            }
        };
        stage->before = [&](ZRN_BattleAction* step) {
            const size_t index = indexOf(step);
            ASSERT_LT(index, generated.steps.size());
            // Steps the stage does not show (rounds, waves) are passed over here.
            for (; next < index; ++next)
                if (generated.steps[next].type == Steps::kNextWave)
                    expected.nextWave(generated);
            checkFighters("before step " + std::to_string(index));
        };
        stage->after = [&](ZRN_BattleAction* step) {
            const BattleStep& s = generated.steps[indexOf(step)];
            expected.shown(s);
            next = indexOf(step) + 1;
            ++shown;
            revived += s.actionId == Actions::kRevive;
            died += (s.state & Steps::kDead) != 0;
            ASSERT_EQ(stage->getAtkTp(), expected.atk) << what << " step " << next - 1;
            ASSERT_EQ(stage->getDefTp(), expected.def) << what << " step " << next - 1;
            if (s.actionId == Actions::kRevive)
            {
                ASSERT_TRUE(stage->getPlayerByPos(s.position)->isVisible()) << what;
            }
        };
        bool checkedEnd = false;
        scene->leaving = [&] {
            checkedEnd = true;
            checkFighters("at the end");
            for (const auto& [position, hp] : expected.hp)
            {
                const ZRN_BattleFighter* f = stage->getPlayerByPos(position);
                if (!f || f->getActor()->getPetPos() != position)
                    continue;
                EXPECT_EQ(f->isVisible(), hp > 0) << what << " at " << position;
                EXPECT_EQ(static_cast<int64_t>(f->getCurSp()), expected.sp[position]) << what << " at " << position;
            }
        };
        ASSERT_TRUE(runUntil([&] { return scene->left; }, 60 * 900)) << what;
        EXPECT_TRUE(checkedEnd);
        EXPECT_GT(shown, 0);
        EXPECT_GT(died, 0) << what;
        if (waves == 1)
        {
            EXPECT_GT(revived, 0) << what;
        }
        runFrames(2);
        m_record = nullptr;
    }
}

// A battle that may not be skipped (no three stars yet) still can when its record is broken:
// the steps it lacks would never come.
TEST_F(PlaybackTest, ABrokenRecordCanBeSkippedWhateverTheGate)
{
    const BattleRecord generated = sampleRecord(1, 3);
    engine::RefPtr<CheckingScene> whole(push(generated, false));
    ASSERT_TRUE(runUntil([&] { return whole->getStepIndex() > 2; }, 60 * 60));
    EXPECT_FALSE(whole->skipBattle()) << "a whole record keeps its gate";
    director()->popScene();
    runFrames(2);

    zrntest::Bytes cut = generated.encode();
    cut.resize(cut.size() - 3);
    engine::RefPtr<CheckingScene> broken(push(readRecord(cut), false));
    ASSERT_FALSE(m_record->isComplete());
    ASSERT_TRUE(runUntil([&] { return broken->getStepIndex() > 2; }, 60 * 60));
    EXPECT_TRUE(broken->skipBattle());
    EXPECT_TRUE(runUntil([&] { return broken->left; }, 60 * 30));
}

TEST_F(PlaybackTest, ASkipLeavesEveryFighterAtTheEndOfTheWave)
{
    const BattleRecord generated = sampleRecord(1, 3);
    Expected expected(generated);
    for (const BattleStep& s : generated.steps)
        if (s.type != Steps::kNextRound && s.type != Steps::kCombineSkill)
            expected.shown(s);
    engine::RefPtr<CheckingScene> scene(push(generated));
    // Into the fight, then skip.
    ASSERT_TRUE(runUntil([&] { return scene->getStepIndex() > 6; }, 60 * 60));
    ASSERT_TRUE(scene->skipBattle());
    for (const auto& [position, hp] : expected.hp)
    {
        const ZRN_BattleFighter* f = scene->stage->getPlayerByPos(position);
        ASSERT_NE(f, nullptr) << position;
        EXPECT_EQ(static_cast<int64_t>(f->getCurHp()), hp) << position;
        EXPECT_EQ(f->isVisible(), hp > 0) << position;
    }
    EXPECT_TRUE(runUntil([&] { return scene->left; }, 60 * 30));
}
