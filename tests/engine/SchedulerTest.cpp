/*
 * Drives the scheduler frame by frame and counts or records what its callbacks do. Time advances
 * by calls to runFrames or mainLoop, so results depend on the number of frames and not on the
 * clock. Schedules are identified by a target address plus a key; several tests use the address of
 * a plain local int as the target. Such callbacks capture locals by reference, so the tests
 * unschedule them before returning. Node schedules go through the same scheduler but follow the
 * node's running state.
 */
#include "EngineFixture.h"

#include "base/AutoreleasePool.h"
#include "base/RefPtr.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Counts timer calls and per-frame updates separately, so a test can tell whether pausing a target
// stops both.
class Counter : public Node {
public:
    ENGINE_CREATE_FUNC(Counter)
    void tick(float dt)
    {
        ++ticks;
        lastDt = dt;
    }
    void update(float) override { ++updates; }
    int ticks = 0;
    int updates = 0;
    float lastDt = 0;
};

class SchedulerTest : public EngineFixture {
protected:
    Scheduler* scheduler() { return director()->getScheduler(); }
};

} // namespace

TEST_F(SchedulerTest, PausingOneTargetLeavesOthersRunning)
{
    Scene* scene = runScene();
    Counter* a = Counter::create();
    Counter* b = Counter::create();
    scene->addChild(a);
    scene->addChild(b);
    a->schedule(ENGINE_SCHEDULE_SELECTOR(Counter::tick));
    b->schedule(ENGINE_SCHEDULE_SELECTOR(Counter::tick));
    b->scheduleUpdate();
    runFrames(2);
    scheduler()->pauseTarget(b);
    EXPECT_TRUE(scheduler()->isTargetPaused(b));
    EXPECT_FALSE(scheduler()->isTargetPaused(a));
    runFrames(3);
    // Two frames plus three for a, while b stays at the two from before the pause, in its timer
    // and its update alike.
    EXPECT_EQ(a->ticks, 5);
    EXPECT_EQ(b->ticks, 2);
    EXPECT_EQ(b->updates, 2);
    // Resuming does not replay missed frames: one more frame gives 3, not 6.
    scheduler()->resumeTarget(b);
    runFrames(1);
    EXPECT_EQ(b->ticks, 3);
    EXPECT_EQ(b->updates, 3);
}

TEST_F(SchedulerTest, PausingATargetFromAnotherCallbackTakesEffectInTheSameFrame)
{
    int aTicks = 0, bTicks = 0;
    // These ints serve as identities by their addresses; their values are never used.
    int a = 0, b = 0;
    // Being scheduled first, this callback runs first and pauses b before its turn, so b never
    // ticks, not even in the first frame. Interval 0 means once a frame.
    scheduler()->schedule([&](float) { ++aTicks; scheduler()->pauseTarget(&b); }, &a, 0, false, "a");
    scheduler()->schedule([&](float) { ++bTicks; }, &b, 0, false, "b");
    runFrames(2);
    EXPECT_EQ(aTicks, 2);
    EXPECT_EQ(bTicks, 0);
    // The callbacks refer to locals of this test and must be gone before it returns.
    scheduler()->unscheduleAllForTarget(&a);
    scheduler()->unscheduleAllForTarget(&b);
}

TEST_F(SchedulerTest, UnschedulingInsideACallbackStopsItAndOthersAtOnce)
{
    int self = 0, victim = 0, third = 0;
    int t1 = 0, t2 = 0, t3 = 0;
    scheduler()->schedule(
        [&](float) {
            ++self;
            // Removes the timer that is executing, whose closure must survive until the call
            // returns. The next line removes a target whose turn has not yet come in this frame.
            scheduler()->unschedule("self", &t1);
            scheduler()->unscheduleAllForTarget(&t2);
        },
        &t1, 0, false, "self");
    scheduler()->schedule([&](float) { ++victim; }, &t2, 0, false, "victim");
    scheduler()->schedule([&](float) { ++third; }, &t3, 0, false, "third");
    runFrames(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(victim, 0);
    // Removing two targets in the middle of the pass must not make the pass skip the one after
    // them.
    EXPECT_EQ(third, 3);
    EXPECT_FALSE(scheduler()->hasTarget(&t1));
    scheduler()->unscheduleAllForTarget(&t3);
}

// A node owned by the test alone: release() destroys it at once.
static Node* ownedNode()
{
    // This local pool catches the reference from create and drops it on return, leaving the one
    // from retain.
    AutoreleasePool pool;
    Node* node = Node::create();
    node->retain();
    return node;
}

TEST_F(SchedulerTest, DestroyingTargetsInsideCallbacksIsSafe)
{
    int victimCalls = 0;
    Node* killer = ownedNode();
    Node* timerVictim = ownedNode();
    Node* updateVictim = ownedNode();
    Node* suicidal = ownedNode();
    // Timers run by target in scheduling order: the killer's first.
    killer->schedule([&](float) { timerVictim->release(); }, "kill");
    timerVictim->schedule([&](float) { ++victimCalls; }, "v1");
    timerVictim->schedule([&](float) { ++victimCalls; }, "v2");
    // Updates run by priority: the killer's before the victim's.
    scheduler()->scheduleUpdateFunction([&](float) { updateVictim->release(); }, killer, -1, false);
    scheduler()->scheduleUpdateFunction([&](float) { ++victimCalls; }, updateVictim, 0, false);
    // A target destroyed by its own first timer never runs its second.
    int suicides = 0;
    suicidal->schedule([&](float) { ++suicides; suicidal->release(); }, "die");
    suicidal->schedule([&](float) { ++victimCalls; }, "after");
    for (Node* node : {killer, timerVictim, updateVictim, suicidal})
        node->resume(); // not in a scene: start their schedules by hand
    director()->mainLoop(kFrame);
    // Both killer callbacks must go before another frame runs, since a second call would release
    // nodes that are already destroyed.
    killer->unscheduleAllCallbacks();
    killer->unscheduleUpdate();
    runFrames(2);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_EQ(suicides, 1);
    EXPECT_FALSE(scheduler()->hasTarget(timerVictim));
    killer->release();
}

TEST_F(SchedulerTest, IntervalsRepeatsAndDelaysCountFrameTime)
{
    std::vector<unsigned> everySecond, limited, delayed, once;
    int target = 0;
    // The callbacks capture this by reference and the loop below advances it, so each records the
    // number of the frame it ran in.
    unsigned frame = 0;
    // The callback receives the time since its last call, one second here, and not the length of a
    // frame.
    scheduler()->schedule([&](float dt) { everySecond.push_back(frame); EXPECT_FLOAT_EQ(dt, 1.f); }, &target, 1.f,
                          false, "second");
    // The numbers are interval, extra repeats and delay. Half a second is 30 frames.
    scheduler()->schedule([&](float) { limited.push_back(frame); }, &target, 0.5f, 2, 0.f, false, "limited");
    // The delay replaces the first interval: 0.25 s is 15 frames, then one call every 60 frames
    // gives 75 and 135.
    scheduler()->schedule([&](float) { delayed.push_back(frame); }, &target, 1.f, Scheduler::REPEAT_FOREVER, 0.25f,
                          false, "delayed");
    scheduler()->scheduleOnce([&](float) { once.push_back(frame); }, &target, 0.1f, "once");
    // 150 frames are 2.5 s, so the one-second timer fires twice and its third call would fall
    // outside the loop.
    for (frame = 1; frame <= 150; ++frame)
        director()->mainLoop(1.f / 60.f);
    EXPECT_EQ(everySecond, (std::vector<unsigned>{60, 120}));
    EXPECT_EQ(limited, (std::vector<unsigned>{30, 60, 90})); // repeat 2 = three calls
    EXPECT_EQ(delayed, (std::vector<unsigned>{15, 75, 135}));
    EXPECT_EQ(once, (std::vector<unsigned>{6}));
    // A schedule that has used up its calls removes itself, while the endless one stays.
    EXPECT_FALSE(scheduler()->isScheduled("once", &target));
    EXPECT_FALSE(scheduler()->isScheduled("limited", &target));
    EXPECT_TRUE(scheduler()->isScheduled("second", &target));
    scheduler()->unscheduleAllForTarget(&target);
}

TEST_F(SchedulerTest, TimeScaleSpeedsEverySchedule)
{
    Scene* scene = runScene();
    Counter* node = Counter::create();
    scene->addChild(node);
    int fired = 0;
    float seen = 0;
    node->schedule([&](float) { ++fired; }, 1.f, "second");
    node->schedule([&](float dt) { seen = dt; }, "frame");
    // At double speed 30 frames of 1/60 s count as one second, so the timer fires once. Callbacks
    // see the scaled frame time, 2/60.
    scheduler()->setTimeScale(2.f);
    runFrames(30);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(seen, 2.f / 60.f);
    scheduler()->setTimeScale(1.f);
}

TEST_F(SchedulerTest, WhatIsScheduledDuringAnUpdateStartsNextFrame)
{
    int target = 0;
    std::vector<std::string> calls;
    // A repeat count of 0 means a single call, so the second frame shows the inner callback alone.
    scheduler()->schedule(
        [&](float) {
            calls.push_back("outer");
            scheduler()->schedule([&](float) { calls.push_back("inner"); }, &target, 0, false, "inner");
        },
        &target, 0, 0, 0.f, false, "outer");
    runFrames(1);
    // The inner schedule joined the target being processed, yet has to wait for the next frame;
    // otherwise a callback that schedules another could keep extending the pass.
    EXPECT_EQ(calls, std::vector<std::string>{"outer"});
    runFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
    scheduler()->unscheduleAllForTarget(&target);
}

TEST_F(SchedulerTest, SameKeyReplacesAndUpdatePrioritiesOrderCalls)
{
    int target = 0;
    std::vector<std::string> calls;
    scheduler()->schedule([&](float) { calls.push_back("old"); }, &target, 0, false, "k");
    // Same target and same key, so this takes the place of "old", which never runs.
    scheduler()->schedule([&](float) { calls.push_back("new"); }, &target, 0, false, "k");
    int late = 0, early = 0, mid = 0;
    scheduler()->scheduleUpdateFunction([&](float) { calls.push_back("late"); }, &late, 5, false);
    scheduler()->scheduleUpdateFunction([&](float) { calls.push_back("early"); }, &early, -5, false);
    scheduler()->scheduleUpdateFunction([&](float) { calls.push_back("mid"); }, &mid, 0, false);
    runFrames(1);
    // Update functions run before timers, lowest priority value first, whatever the order of
    // registration: -5, 0, 5, then "new".
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "mid", "late", "new"}));
    for (void* t : {static_cast<void*>(&target), static_cast<void*>(&late), static_cast<void*>(&early),
                    static_cast<void*>(&mid)})
        scheduler()->unscheduleAllForTarget(t);
}

TEST_F(SchedulerTest, RunOnMainThreadFromWorkersRunsAtTheStartOfTheNextFrame)
{
    std::atomic<int> posted{0};
    std::vector<std::thread> workers;
    std::thread::id mainId = std::this_thread::get_id();
    std::atomic<int> ranOnMain{0};
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                // Posting is the scheduler call made from other threads here. The function records
                // whether it ran on the main one.
                scheduler()->runOnMainThread([&] {
                    if (std::this_thread::get_id() == mainId)
                        ++ranOnMain;
                });
                ++posted;
            }
        });
    // Joining first makes the count exact: 4 workers times 50 posts is 200, none run because no
    // frame has passed.
    for (auto& t : workers)
        t.join();
    EXPECT_EQ(ranOnMain, 0);
    EXPECT_EQ(scheduler()->pendingMainThreadFunctionCount(), 200u);
    runFrames(1);
    EXPECT_EQ(ranOnMain, 200);
    // A function posted while the queue runs waits for the next frame.
    int nested = 0;
    // The first frame runs the outer function, which posts the inner one; the second frame runs
    // that.
    scheduler()->runOnMainThread([&] { scheduler()->runOnMainThread([&] { ++nested; }); });
    runFrames(1);
    EXPECT_EQ(nested, 0);
    runFrames(1);
    EXPECT_EQ(nested, 1);
}

TEST_F(SchedulerTest, NodeSchedulesWaitUntilTheNodeRuns)
{
    Scene* scene = runScene();
    // The node has no parent while the first frames run and drain the pool, so this pointer keeps
    // it alive.
    RefPtr<Counter> node = Counter::create();
    node->schedule(ENGINE_SCHEDULE_SELECTOR(Counter::tick), 0.f);
    runFrames(2);
    EXPECT_EQ(node->ticks, 0);
    // Entering the scene starts the waiting timer; the two earlier frames do not count.
    scene->addChild(node.get());
    runFrames(2);
    EXPECT_EQ(node->ticks, 2);
    node->unschedule(ENGINE_SCHEDULE_SELECTOR(Counter::tick));
    EXPECT_FALSE(node->isScheduled(ENGINE_SCHEDULE_SELECTOR(Counter::tick)));
}

TEST_F(SchedulerTest, ACallbackWhoseStateUnschedulesItsTargetWhenDestroyedIsFreedOnce)
{
    // Captured state that cancels the rest of its target's schedules when it dies, as an
    // effect object owned by a timer might.
    struct Canceller {
        Canceller(Scheduler* s, void* t, int* d) : scheduler(s), target(t), destroyed(d) {}
        Scheduler* scheduler;
        void* target;
        int* destroyed;
        // Calls back into the scheduler while it may be in the middle of removing this very
        // target, so removal has to cope with being re-entered.
        ~Canceller()
        {
            ++*destroyed;
            scheduler->unscheduleAllForTarget(target);
        }
    };
    int destroyed = 0;
    int target = 0;
    for (int i = 0; i < 3; ++i) {
        // The local pointer ends with each pass of the loop, leaving the callback as sole owner,
        // so dropping the callback destroys the state.
        auto state = std::make_shared<Canceller>(scheduler(), &target, &destroyed);
        scheduler()->schedule([state](float) {}, &target, 0.f, false, "k" + std::to_string(i));
    }
    runFrames(1);
    scheduler()->unscheduleAllForTarget(&target);
    // Three states, each destroyed once: a callback freed twice or left behind would change the
    // number.
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(scheduler()->isScheduled("k0", &target));

    for (int i = 0; i < 2; ++i) {
        auto state = std::make_shared<Canceller>(scheduler(), &target, &destroyed);
        scheduler()->schedule([state](float) {}, &target, 0.f, false, "again" + std::to_string(i));
    }
    // Repeats the check for the call that clears everything, with schedules that have not yet seen
    // a frame: 3 + 2 = 5.
    scheduler()->unscheduleAll();
    EXPECT_EQ(destroyed, 5);
}
