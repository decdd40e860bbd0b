#include "BattleFixture.h"
#include "PopUps.h"
#include "SamplePlayer.h"

#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_SkillAction.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SynopsisConfig.h"

#include "platform/FileUtils.h"
#include "platform/Settings.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"
#include "ui/ClippingNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <string>
#include <vector>

using zrntest::BattleRecord;
using zrntest::BattleStep;
namespace Actions = zrntest::BattleActions;
namespace Steps = zrntest::BattleSteps;

namespace
{
// What the battle did, with the game time (scaled seconds since the push) of each entry.
struct Journal
{
    struct Entry
    {
        std::string what;
        int step;     // index of the step in the record, -1 for none
        double time;  // game seconds
        int frame;    // frames since the push
    };
    std::vector<Entry> entries;
    const ZRN_BattleData* record = nullptr;
    double now = 0.0;
    int frame = 0;

    int indexOf(const ZRN_BattleAction* step) const
    {
        for (int i = 0; record && i < record->getActionCount(); ++i)
            if (record->getActionByIndex(i) == step)
                return i;
        return -1;
    }
    void add(const std::string& what, int step = -1) { entries.push_back({what, step, now, frame}); }
    int count(const std::string& what) const
    {
        int n = 0;
        for (const Entry& e : entries)
            n += e.what == what;
        return n;
    }
    const Entry* first(const std::string& what) const
    {
        for (const Entry& e : entries)
            if (e.what == what)
                return &e;
        return nullptr;
    }
    std::vector<Entry> of(const std::string& what) const
    {
        std::vector<Entry> out;
        for (const Entry& e : entries)
            if (e.what == what)
                out.push_back(e);
        return out;
    }
};

class RecordingStage : public ZRN_BattleLayerMain
{
public:
    static RecordingStage* create(Journal* journal) { return initialised(new RecordingStage(journal)); }
    void excuteAction(ZRN_BattleAction* step, const std::string& text) override
    {
        m_journal->add("show", m_journal->indexOf(step));
        ZRN_BattleLayerMain::excuteAction(step, text);
    }
    bool playCombineAction(ZRN_BattleAction* step, const std::function<void(ZRN_SkillAnimation*)>& done) override
    {
        m_journal->add("combine", m_journal->indexOf(step));
        return ZRN_BattleLayerMain::playCombineAction(step, done);
    }
    void skipAction(ZRN_BattleAction* step) override
    {
        m_journal->add("skip", m_journal->indexOf(step));
        ZRN_BattleLayerMain::skipAction(step);
        // A slot without a fighter reports the step as done: the skipping sequencer ignores it.
        getPlayerDelegate()->onActionComplate(this);
    }

private:
    explicit RecordingStage(Journal* journal) : m_journal(journal) {}
    Journal* m_journal;
};

class RecordingScene : public ZRN_BattleScene
{
public:
    static RecordingScene* make(ZRN_BattleInfo* info, Journal* journal)
    {
        return static_cast<RecordingScene*>(setUp(new RecordingScene(journal), info));
    }
    bool initialize() override { return initializeWith(RecordingStage::create(m_journal)); }
    void onReadyComplate(engine::Ref* sender) override
    {
        m_journal->add("ready");
        ZRN_BattleScene::onReadyComplate(sender);
    }
    void onBattleComplate() override
    {
        m_journal->add("complete");
        ZRN_BattleScene::onBattleComplate();
    }
    void onLeaveClicked(engine::Ref* sender) override
    {
        m_journal->add("leave");
        ZRN_BattleScene::onLeaveClicked(sender);
    }
    void onExit() override
    {
        m_journal->add("exit");
        ZRN_BattleScene::onExit();
    }

private:
    explicit RecordingScene(Journal* journal) : m_journal(journal) {}
    Journal* m_journal;
};

class SequencerTest : public BattleFixture
{
protected:
    static constexpr float kDt = 1.f / 60.f;

    void destroyExtraSingletons() override
    {
        m_record = nullptr;
        journal.record = nullptr;
        ZRN_Singleton<ZRN_SynopsisConfig>::destroyInstance();
        BattleFixture::destroyExtraSingletons();
    }

    // Pushes a battle of the record and starts it after the usual 0.8 s.
    RecordingScene* startBattle(const BattleRecord& generated, int type = BattleType_Normal, bool canSkip = true)
    {
        m_record = readRecord(generated);
        ZRN_BattleInfo* info = ZRN_BattleInfo::create();
        info->setBattleData(m_record.get());
        info->setBattleType(type);
        info->setCanSkipBattle(canSkip);
        info->setTopText("对手");
        info->setButtomText("玩家");
        journal.record = m_record.get();
        RecordingScene* scene = RecordingScene::make(info, &journal);
        EXPECT_NE(scene, nullptr);
        director()->pushScene(scene);
        scene->start(ZRN_BattleLogic::kStartDelay);
        return scene;
    }

    // Steps frames, keeping the journal's game clock, until the battle left or the limit.
    void play(int maxFrames = 60 * 600)
    {
        for (int i = 0; i < maxFrames && journal.count("exit") == 0; ++i)
            frame();
    }
    void frame()
    {
        const float scale = director()->getScheduler()->getTimeScale();
        journal.now += static_cast<double>(kDt) * scale;
        ++journal.frame;
        runFrames(1, kDt);
    }
    void playFor(double gameSeconds)
    {
        const double until = journal.now + gameSeconds;
        while (journal.now < until && journal.count("exit") == 0)
            frame();
    }

    // Game-time gaps between consecutive shown steps, keyed by the earlier step's index.
    std::map<int, double> shownGaps() const
    {
        std::map<int, double> gaps;
        const auto shown = journal.of("show");
        for (size_t i = 0; i + 1 < shown.size(); ++i)
            gaps[shown[i].step] = shown[i + 1].time - shown[i].time;
        return gaps;
    }

    void useFixtureTables()
    {
        ZRN_ActionData::getInstance()->loadAction(fixturePath("battle_action.xml"));
        ZRN_ActionData::getInstance()->loadActionTime(fixturePath("actiontime.xml"));
    }

    void setSpeedLevel(int level)
    {
        ZRN_RoleData::getInstance();
        engine::Settings::getInstance()->setIntegerForKey(ZRN_BattleLogic::speedKey(0), level);
    }

    // A story table of the test's own in front of the shipped one.
    void useStories(const std::string& plots)
    {
        const std::string dir = engine::FileUtils::getInstance()->getWritablePath() + "stories/";
        std::filesystem::create_directories(dir + "config");
        std::ofstream(dir + "config/story.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<storys>" << plots
                                                << "</storys>\n";
        engine::FileUtils::getInstance()->addSearchPath(dir, true);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->load();
    }
    static ZRN_LayerStoryPlayer* storyOf(ZRN_BattleLogic* battle)
    {
        for (engine::Node* child : battle->getRootNode()->getChildren())
            if (auto* story = dynamic_cast<ZRN_LayerStoryPlayer*>(child))
                return story;
        return nullptr;
    }

    Journal journal;
    engine::RefPtr<ZRN_BattleData> m_record;
};

// The sample teams' battle with their combined skills taken away.
BattleRecord withoutCombinedSkills(int waves, uint32_t seed)
{
    zrntest::BattleSetup setup =
        zrntest::sampleSetup(zrntest::SamplePlayer::first(), zrntest::SamplePlayer::second(), waves);
    for (zrntest::BattleFighter& f : setup.attacker.fighters)
        f.combineSkill = 0;
    for (auto& wave : setup.waves)
        for (zrntest::BattleFighter& f : wave)
            f.combineSkill = 0;
    return zrntest::generateBattle(setup, seed);
}

BattleStep skill(int8_t position, int16_t actionId, int8_t type = Steps::kSkill)
{
    BattleStep step;
    step.position = position;
    step.actionId = actionId;
    step.type = type;
    step.targets = {-1};
    return step;
}

BattleStep marker(int8_t type, int16_t actionId = 0)
{
    BattleStep step;
    step.type = type;
    step.actionId = actionId;
    return step;
}

BattleRecord recordOf(const std::vector<BattleStep>& steps, int waves = 1)
{
    BattleRecord r;
    r.actors = {{1, 1001, 1, 100, 100, 0, 0, 1, 1}, {2, 2001, -1, 100, 100, 0, 0, 1, 1}};
    if (waves > 1)
        r.actors.push_back({3, 2002, -11, 100, 100, 0, 0, 1, 1});
    if (waves > 2)
        r.actors.push_back({4, 2003, -21, 100, 100, 0, 0, 1, 1});
    r.steps = steps;
    r.rounds.assign(static_cast<size_t>(waves), 2);
    r.attacker.maxTp = 100;
    r.defender.maxTp = 100;
    r.attackerWon = true;
    return r;
}

// The sequencer's rules, walked over a one-wave record: the game time at which each step
// (by index) is shown, counted from the first step read.
std::map<int, double> expectedShowTimes(ZRN_BattleData* record)
{
    ZRN_ActionData* table = ZRN_ActionData::getInstance();
    auto action = [&](int i) { return record->getActionByIndex(i)->getSkillAction(); };
    std::map<int, double> times;
    // (time, index) of pending reads, earliest first; the buff flag as the sequencer keeps it.
    std::priority_queue<std::pair<double, int>, std::vector<std::pair<double, int>>, std::greater<>> reads;
    bool pending = false;
    std::function<void(double, int&)> read = [&](double t, int& i) {
        const ZRN_BattleAction* step = record->getActionByIndex(i++);
        if (!step)
            return;
        const double extra = pending ? 1.0 : 0.0;
        pending = false;
        switch (step->getType())
        {
        case Steps::kNextRound:
            read(t, i);
            return;
        case Steps::kBuff:
            times[i - 1] = t;
            read(t, i);
            pending = true;
            return;
        default:
            break;
        }
        const double b = extra + (step->getType() == Steps::kRage ? 2.0 : 0.0) + action(i - 1)->getActionTime();
        times[i - 1] = t;
        const ZRN_BattleAction* next = record->getActionByIndex(i);
        if (!next)
            return;
        if (next->getType() == Steps::kNextRound)
            reads.push({t + b, i});
        else if (next->getType() == Steps::kBuff)
        {
            // Every buff at once, then the next step read at once.
            int j = i;
            while (record->getActionByIndex(j) && record->getActionByIndex(j)->getType() == Steps::kBuff)
                times[j++] = t + b;
            reads.push({t + b, j});
        }
        else if (next->getActionId() == step->getActionId())
            reads.push({t, i});
        else
            reads.push({t + b + table->getActionDelayTimeByType(action(i - 1)->getActionType(),
                                                                 action(i)->getActionType()),
                        i});
    };
    int start = 0;
    read(0.0, start);
    while (!reads.empty())
    {
        auto [t, i] = reads.top();
        reads.pop();
        read(t, i);
    }
    return times;
}
} // namespace

TEST_F(SequencerTest, AGeneratedBattlePlaysEveryStepOnceAtItsTimeAtBothSpeeds)
{
    std::map<int, int> framesAt;
    size_t steps = 0;
    for (int level : {1, 3})
    {
        journal = Journal();
        setSpeedLevel(level);
        // The cut-ins of combined skills take no table time: a team without them.
        RecordingScene* scene = startBattle(withoutCombinedSkills(1, 11));
        play();
        const double factor = level == 3 ? 2.5 : 1.2;
        EXPECT_EQ(ZRN_BattleLayerMain::m_nSpeedLevel, 1); // not kept without a result window
        EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1.0f);
        (void)scene;

        const auto expected = expectedShowTimes(m_record.get());
        const auto shown = journal.of("show");
        // Every step but the round steps is shown once, in record order.
        std::vector<int> order;
        for (const auto& e : shown)
            order.push_back(e.step);
        std::vector<int> wanted;
        for (const auto& [index, time] : expected)
            wanted.push_back(index);
        ASSERT_EQ(order, wanted) << "level " << level;
        ASSERT_GT(shown.size(), 20u);

        // Each wait ends at the first frame that reaches it: compare step by step, one frame
        // of slack each.
        const double tolerance = kDt * factor * 1.01;
        for (size_t i = 0; i + 1 < shown.size(); ++i)
        {
            const double gap = shown[i + 1].time - shown[i].time;
            const double want = expected.at(shown[i + 1].step) - expected.at(shown[i].step);
            EXPECT_NEAR(gap, want, tolerance) << "steps " << shown[i].step << ".." << shown[i + 1].step << " level "
                                              << level;
        }
        // The last step is followed by 1.0 s, then 0.5 s to the end of the battle and 1.0 s
        // more to the leave.
        const double last = shown.back().time;
        ASSERT_EQ(journal.count("complete"), 1);
        EXPECT_NEAR(journal.first("complete")->time - last, 1.0, tolerance);
        ASSERT_EQ(journal.count("leave"), 1);
        EXPECT_NEAR(journal.first("leave")->time - last, 2.5, 2 * tolerance);
        framesAt[level] = shown.back().frame - journal.first("ready")->frame;
        steps = shown.size();

        runFrames(2);
        EXPECT_EQ(director()->getSceneStackSize(), 1u);
        EXPECT_FALSE(director()->isEnded());
    }
    // The same game time takes fewer frames at the higher speed (each wait rounds up to a
    // whole frame).
    EXPECT_NEAR(framesAt[3], framesAt[1] * 1.2 / 2.5, static_cast<double>(steps));
    EXPECT_LT(framesAt[3], framesAt[1] * 0.6);
}

TEST_F(SequencerTest, TheWaitAfterASkillStepFollowsItsTimeItsKindAndTheNextStep)
{
    useFixtureTables();
    const struct
    {
        const char* what;
        std::vector<BattleStep> steps;
        int from;
        int to;
        double gap;
    } cases[] = {
        // 1.2 s and the (1, 2) pause of 0.3 s.
        {"another action", {skill(1, 1), skill(-1, 2)}, 0, 1, 1.5},
        {"the same action", {skill(1, 1), skill(-1, 1)}, 0, 1, 0.0},
        // A rage skill's 1.2 s and 2.0 s before a story step, shown on the step after it.
        {"rage before a plot", {skill(1, 6, Steps::kRage), marker(1, 10011), skill(-1, 3)}, 0, 2, 3.2},
        // Buff, A, B: A shows with the buff, B waits one second more than its own time.
        {"buff then two skills", {marker(Steps::kBuff, 21), skill(1, 1), skill(-1, 3), skill(1, 1)}, 2, 3, 1.4},
        {"buff shown with A", {marker(Steps::kBuff, 21), skill(1, 1), skill(-1, 3)}, 0, 1, 0.0},
        // A buff after a skill waits for the skill, then the step after the buffs at once.
        {"skill then buff", {skill(1, 1), marker(Steps::kBuff, 21), skill(-1, 3)}, 0, 1, 1.2},
        {"after the buffs", {skill(1, 1), marker(Steps::kBuff, 21), skill(-1, 3)}, 1, 2, 0.0},
    };
    for (const auto& c : cases)
    {
        journal = Journal();
        startBattle(recordOf(c.steps));
        play();
        std::map<int, double> at;
        for (const auto& e : journal.of("show"))
            at.emplace(e.step, e.time);
        ASSERT_TRUE(at.count(c.from) && at.count(c.to)) << c.what;
        EXPECT_NEAR(at[c.to] - at[c.from], c.gap, kDt * 1.2 * 1.01) << c.what;
        EXPECT_EQ(journal.count("complete"), 1) << c.what;
        EXPECT_EQ(journal.count("leave"), 1) << c.what;
        runFrames(2);
    }
}

TEST_F(SequencerTest, AnEmptyRecordEndsHalfASecondAfterTheEntry)
{
    startBattle(recordOf({}));
    play();
    ASSERT_NE(journal.first("ready"), nullptr);
    EXPECT_EQ(journal.count("show"), 0);
    ASSERT_EQ(journal.count("complete"), 1);
    EXPECT_NEAR(journal.first("complete")->time, journal.first("ready")->time, 1e-9);
    // 0.5 s to the end of the battle, then 1.0 s to the leave.
    EXPECT_NEAR(journal.first("leave")->time - journal.first("complete")->time, 1.5, 2 * kDt * 1.2 * 1.01);
    runFrames(2);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(SequencerTest, WavesChangeAndNoStepIsPassedOver)
{
    useFixtureTables();
    // Wave step reached from the look-ahead, then one read by nextAction itself after a plot.
    startBattle(recordOf({skill(1, 1), skill(-1, 3), marker(Steps::kNextWave), skill(1, 2), skill(-11, 3),
                          marker(1, 5), marker(Steps::kNextWave), skill(1, 2), skill(-21, 1)},
                         3));
    play();
    std::vector<int> shown;
    for (const auto& e : journal.of("show"))
        shown.push_back(e.step);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 3, 4, 7, 8}));
    EXPECT_EQ(journal.count("complete"), 1);
    EXPECT_EQ(journal.count("leave"), 1);
}

TEST_F(SequencerTest, ASkipFromEveryKindOfStepEndsTheBattleOnce)
{
    useFixtureTables();
    const std::vector<BattleStep> steps = {
        marker(Steps::kNextRound),   skill(1, 1), skill(-1, 1), marker(Steps::kBuff, 21), skill(1, 3),
        skill(1, 6, Steps::kRage),   marker(1, 77), marker(Steps::kNextRound), skill(-1, 2),
        marker(Steps::kCombineSkill), skill(1, 1), marker(Steps::kNextWave), skill(1, 2), skill(-11, 1)};
    const int count = static_cast<int>(steps.size());
    // Skip at each moment a step has just been shown (eight of them), one battle per moment.
    for (int after = 0; after < 8; ++after)
    {
        journal = Journal();
        engine::RefPtr<RecordingScene> scene = startBattle(recordOf(steps, 2));
        while (journal.count("show") <= after && journal.frame < 60 * 60)
            frame();
        ASSERT_EQ(journal.count("complete"), 0) << after;
        const int index = scene->getStepIndex();
        const size_t shownBefore = journal.of("show").size();
        ASSERT_TRUE(scene->skipBattle()) << after;
        EXPECT_TRUE(scene->isStopped());
        EXPECT_FALSE(scene->skipBattle()) << "a second skip does nothing";
        play();
        EXPECT_EQ(journal.count("complete"), 1) << after;
        EXPECT_EQ(journal.count("leave"), 1) << after;
        EXPECT_EQ(journal.of("show").size(), shownBefore) << after << ": nothing is shown after the skip";
        // The steps left before the next wave step are applied once each, in order.
        std::vector<int> wanted;
        int end = index;
        while (end < count && steps[static_cast<size_t>(end)].type != Steps::kNextWave)
            wanted.push_back(end++);
        std::vector<int> skipped;
        for (const auto& e : journal.of("skip"))
            skipped.push_back(e.step);
        EXPECT_EQ(skipped, wanted) << after;
        EXPECT_EQ(scene->getStepIndex(), end < count ? end + 1 : count) << after;
        runFrames(2);
        EXPECT_EQ(director()->getSceneStackSize(), 1u) << after;
        ASSERT_FALSE(director()->isEnded()) << after;
    }
}

TEST_F(SequencerTest, ARefusedSkipShowsWhyAndPlaybackGoesOn)
{
    useFixtureTables();
    RecordingScene* scene = startBattle(recordOf({skill(1, 1), skill(-1, 2), skill(1, 1)}), BattleType_Normal, false);
    while (journal.count("show") == 0)
        frame();
    EXPECT_FALSE(scene->skipBattle());
    EXPECT_FALSE(scene->isStopped());
    EXPECT_EQ(PopUps::floatingMessages(), std::vector<std::string>{"三星通关后可跳过"});
    play();
    EXPECT_EQ(journal.count("show"), 3);
    EXPECT_EQ(journal.count("skip"), 0);
    EXPECT_EQ(journal.count("complete"), 1);
}

TEST_F(SequencerTest, LeavingTwiceLeavesOnce)
{
    RecordingScene* scene = startBattle(recordOf({skill(1, 1)}));
    runFrames(2);
    scene->onLeaveClicked(nullptr);
    scene->onLeaveClicked(nullptr);
    runFrames(2);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    EXPECT_FALSE(director()->isEnded());
}

// A story step plays its story (condition 1) over the stage and the battle waits for its end;
// a story the table lacks, or one of another condition, goes on at once.
TEST_F(SequencerTest, AStoryStepPlaysItsStoryAndTheBattleWaitsForItsEnd)
{
    useFixtureTables();
    useStories("<plots dungeonID=\"31\" condition=\"1\" tutorial=\"0\"><plot headPos=\"1\" text=\"站住\"/>"
               "<plot headPos=\"2\" text=\"来者何人\"/></plots>"
               "<plots dungeonID=\"32\" condition=\"0\" tutorial=\"0\"><plot headPos=\"1\" text=\"别处\"/></plots>");
    engine::RefPtr<RecordingScene> scene = startBattle(recordOf({skill(1, 1), marker(Steps::kPlot, 31), skill(-1, 3)}));
    while (!storyOf(scene.get()) && journal.frame < 60 * 60)
        frame();
    ZRN_LayerStoryPlayer* story = storyOf(scene.get());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getNextLine(), 1);
    const double storyAt = journal.now;
    // Nothing goes on while the story waits for the player.
    playFor(20.0);
    EXPECT_EQ(journal.count("show"), 1);
    EXPECT_EQ(storyOf(scene.get()), story);
    story->onPlotOverClicked(nullptr, engine::ControlEvent::TouchUpInside);
    play();
    const auto shown = journal.of("show");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].step, 2);
    EXPECT_GT(shown[1].time - storyAt, 20.0);
    EXPECT_EQ(storyOf(scene.get()), nullptr);
    EXPECT_EQ(journal.count("complete"), 1);
    runFrames(2);

    for (int16_t missing : {32, 33})
    {
        journal = Journal();
        RecordingScene* other = startBattle(recordOf({skill(1, 1), marker(Steps::kPlot, missing), skill(-1, 3)}));
        play();
        EXPECT_EQ(journal.count("show"), 2) << missing;
        EXPECT_EQ(journal.count("complete"), 1) << missing;
        (void)other;
        runFrames(2);
    }
}

// The story's tutorial value binds its guide mask: 1 to the stage's second guide node, 2 to
// its first; 0 binds none.
TEST_F(SequencerTest, AStorysTutorialValueBindsItsGuideMaskToTheStagesNode)
{
    useStories("<plots dungeonID=\"40\" condition=\"1\" tutorial=\"0\"><plot headPos=\"1\" text=\"甲\"/></plots>"
               "<plots dungeonID=\"41\" condition=\"1\" tutorial=\"1\"><plot headPos=\"1\" text=\"乙\"/></plots>"
               "<plots dungeonID=\"42\" condition=\"1\" tutorial=\"2\"><plot headPos=\"1\" text=\"丙\"/></plots>");
    for (int tutorial : {0, 1, 2})
    {
        SCOPED_TRACE(tutorial);
        journal = Journal();
        engine::RefPtr<RecordingScene> scene =
            startBattle(recordOf({marker(Steps::kPlot, static_cast<int16_t>(40 + tutorial))}));
        while (!storyOf(scene.get()) && journal.frame < 60 * 60)
            frame();
        ZRN_LayerStoryPlayer* story = storyOf(scene.get());
        ASSERT_NE(story, nullptr);
        engine::ClippingNode* mask = findOfType<engine::ClippingNode>(story);
        if (tutorial == 0)
        {
            EXPECT_EQ(mask, nullptr);
            EXPECT_TRUE(story->getBackgroundNode()->isVisible());
        }
        else
        {
            ASSERT_NE(mask, nullptr);
            ZRN_BattleLayerMain* stage = scene->getBattleLayer();
            engine::Node* node = tutorial == 1 ? stage->getTutorialNode2() : stage->getTutorialNode1();
            ASSERT_NE(node, nullptr);
            const engine::Vec2 centre = node->getParent()->convertToWorldSpace(node->getPosition());
            const engine::Size size = node->getContentSize();
            const engine::Vec2 hole = story->convertToWorldSpace(mask->getStencil()->getPosition());
            EXPECT_NEAR(hole.x, centre.x - size.width / 2, 0.5f);
            EXPECT_NEAR(hole.y, centre.y - size.height / 2, 0.5f);
            EXPECT_FALSE(story->getBackgroundNode()->isVisible());
        }
        story->onPlotOverClicked(nullptr, engine::ControlEvent::TouchUpInside);
        play();
        EXPECT_EQ(journal.count("complete"), 1);
        runFrames(2);
    }
    // The two guide nodes stand apart, so the two bindings differ.
    journal = Journal();
    engine::RefPtr<RecordingScene> scene = startBattle(recordOf({}));
    ZRN_BattleLayerMain* stage = scene->getBattleLayer();
    const engine::Vec2 first =
        stage->getTutorialNode1()->getParent()->convertToWorldSpace(stage->getTutorialNode1()->getPosition());
    const engine::Vec2 second =
        stage->getTutorialNode2()->getParent()->convertToWorldSpace(stage->getTutorialNode2()->getPosition());
    EXPECT_GT(std::abs(first.x - second.x) + std::abs(first.y - second.y), 10.f);
    play();
}

// The sample teams' combined skills: each combined step plays its cut-in, the step after it is
// passed over, and every other step but the round steps is shown once, in record order.
TEST_F(SequencerTest, CombinedSkillsPlayTheirCutInsAndPassTheStepAfterThem)
{
    int cutIns = 0;
    for (uint32_t seed : {11u, 12u, 13u})
    {
        journal = Journal();
        const BattleRecord generated = sampleRecord(1, seed);
        startBattle(generated);
        play();
        ASSERT_EQ(journal.count("complete"), 1) << seed;
        std::vector<int> wanted;
        std::vector<int> combined;
        for (size_t i = 0; i < generated.steps.size(); ++i)
        {
            const int8_t type = generated.steps[i].type;
            if (type == Steps::kCombineSkill)
            {
                combined.push_back(static_cast<int>(i));
                ++i; // passed over
            }
            else if (type != Steps::kNextRound)
                wanted.push_back(static_cast<int>(i));
        }
        std::vector<int> shown;
        for (const auto& e : journal.of("show"))
            shown.push_back(e.step);
        std::vector<int> cut;
        for (const auto& e : journal.of("combine"))
            cut.push_back(e.step);
        EXPECT_EQ(shown, wanted) << seed;
        EXPECT_EQ(cut, combined) << seed;
        cutIns += static_cast<int>(cut.size());
        runFrames(2);
    }
    EXPECT_GT(cutIns, 0);
}
