/*
 * Checks when the director acts on requests and what a frame does in which order. Scene switches
 * are asked for at one point and applied inside a later frame; Journaled scenes write enter, exit
 * and cleanup into one shared journal, to which callbacks add their own lines, and the switching
 * tests compare the whole list. The last test instead checks the arithmetic from frame and design
 * size to coordinates.
 */
#include "EngineFixture.h"
#include "Journaled.h"

#include "base/AutoreleasePool.h"
#include "base/RefPtr.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

using JournalScene = Journaled<Scene>;

class DirectorTest : public EngineFixture {
protected:
    // Outlives the scenes, which exit during TearDown.
    std::vector<std::string> journal;
};

} // namespace

TEST_F(DirectorTest, SceneSwitchAskedInsideAnUpdateHappensAfterTheUpdate)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    // b is handed over only in a later frame, while the autorelease pool is emptied at the end of
    // a frame; the reference keeps it alive until then.
    RefPtr<JournalScene> b = JournalScene::create(&journal, "b");
    std::vector<std::string> hooked;
    director()->setSceneChangeHook([&](Scene* s) { hooked.push_back(s->getName()); });
    runScene(a);
    ASSERT_EQ(hooked, std::vector<std::string>{"a"});

    a->schedule(
        [&](float) {
            director()->replaceScene(b.get());
            journal.push_back(director()->getRunningScene()->getName() + ".running-after-ask");
        },
        "ask");
    // A second update in the same frame still sees the old scene.
    Node* later = Node::create();
    a->addChild(later);
    later->schedule([&](float) { journal.push_back(director()->getRunningScene()->getName() + ".seen"); },
                    "later");
    journal.clear();
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.running-after-ask", "a.seen", "a.exit", "a.cleanup", "b.enter"}));
    EXPECT_EQ(director()->getRunningScene(), b.get());
    EXPECT_EQ(hooked, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, PushCoversWithoutCleanupAndPopReturns)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    int aTicks = 0;
    a->schedule([&](float) { ++aTicks; }, "tick");

    JournalScene* b = JournalScene::create(&journal, "b");
    // c waits through a whole frame before its push, so it needs a reference; b is pushed at once
    // and does not.
    RefPtr<JournalScene> c = JournalScene::create(&journal, "c");
    director()->pushScene(b);
    EXPECT_EQ(director()->getRunningScene(), a); // deferred
    runFrames(1);
    director()->pushScene(c.get());
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.exit", "b.enter", "b.exit", "c.enter"}));
    // A snapshot, because a still ticks in the frame that applies the first push: updates run
    // before the switch.
    int ticksWhileCovered = aTicks;
    runFrames(3);
    EXPECT_EQ(aTicks, ticksWhileCovered);

    journal.clear();
    director()->popToRootScene();
    runFrames(1);
    // b was covered and had already exited, so it gets cleanup alone; c was running and gets both
    // before a enters.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.cleanup", "c.exit", "c.cleanup", "a.enter"}));
    runFrames(2);
    // The popping frame adds no tick, since its updates ran before a came back; the two frames
    // after it add one each.
    EXPECT_EQ(aTicks, ticksWhileCovered + 2); // a's schedule survived the push

    director()->popScene(); // the last scene: the director ends
    EXPECT_FALSE(director()->isEnded());
    runFrames(1);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, SwitchesWithinOneFrameCollapse)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    director()->pushScene(JournalScene::create(&journal, "b"));
    director()->popScene();
    director()->replaceScene(JournalScene::create(&journal, "c"));
    journal.clear();
    runFrames(1);
    // The stack goes from a to a and b, back to a, then to c; only the outcome is applied, so b
    // never enters.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.exit", "a.cleanup", "c.enter"}));
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(DirectorTest, FrameOrderPostedFunctionsThenUpdatesThenSwitchThenPoolDrain)
{
    JournalScene* a = JournalScene::create(&journal, "a");
    runScene(a);
    journal.clear();
    a->schedule([&](float) { journal.push_back("update"); }, "u");
    // Although this runs before the updates and asks for b, a still gets its update. The new scene
    // needs no reference, as the switch takes it before the pool drains.
    director()->getScheduler()->runOnMainThread([&] {
        journal.push_back("posted");
        director()->replaceScene(JournalScene::create(&journal, "b"));
    });
    long live = Ref::liveCount();
    Node::create(); // autoreleased: gone at the end of the frame
    EXPECT_EQ(Ref::liveCount(), live + 1);
    runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"posted", "update", "a.exit", "a.cleanup", "b.enter"}));
    EXPECT_EQ(AutoreleasePool::current()->size(), 0u);
}

TEST_F(DirectorTest, StoppedAnimationRunsNothing)
{
    Scene* scene = runScene();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "t");
    unsigned frames = director()->getTotalFrames();
    director()->stopAnimation();
    runFrames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director()->getTotalFrames(), frames);
    director()->startAnimation();
    runFrames(1);
    // The five frames asked for while stopped are not made up afterwards.
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, DesignResolutionPolicies)
{
    // FixedWidth: 720/640 = 1.125 and 1280/1.125 = 1137.8, expected as 1138. FixedHeight: 1000/400
    // = 2.5, so the width is 600/2.5 = 240. For 500x250 in 1000x1000, ShowAll takes the smaller
    // scale 2 and shows everything; NoBorder takes 4 and shows 1000/4 = 250 of the width.
    struct Case {
        Size frame;
        Size design;
        ResolutionPolicy policy;
        Size win;
        Size visible;
    } cases[] = {
        {Size(720, 1280), Size(640, 1136), ResolutionPolicy::FixedWidth, Size(640, 1138), Size(640, 1138)},
        {Size(1536, 2048), Size(768, 1136), ResolutionPolicy::FixedWidth, Size(768, 1024), Size(768, 1024)},
        {Size(600, 1000), Size(300, 400), ResolutionPolicy::FixedHeight, Size(240, 400), Size(240, 400)},
        {Size(1000, 1000), Size(500, 250), ResolutionPolicy::ShowAll, Size(500, 250), Size(500, 250)},
        {Size(1000, 1000), Size(500, 250), ResolutionPolicy::NoBorder, Size(500, 250), Size(250, 250)},
    };
    for (const Case& c : cases) {
        director()->setFrameSize(c.frame);
        director()->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_EQ(director()->getWinSize(), c.win) << c.frame.width << "x" << c.frame.height;
        EXPECT_EQ(director()->getVisibleSize(), c.visible) << c.frame.width << "x" << c.frame.height;
    }
    // Relies on the last row still being in force: the visible 250 of 500 units are centred, so
    // (500 - 250) / 2 = 125.
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2(125, 0));

    director()->setFrameSize(Size(1280, 2272));
    director()->setDesignResolutionSize(640, 1136, ResolutionPolicy::FixedWidth);
    // The scale is 1280/640 = 2 and y turns over: x = 640/2 = 320, y = 1136 - 272/2 = 1000.
    Vec2 gl = director()->convertFramePointToGL(Vec2(640, 272));
    EXPECT_EQ(gl, Vec2(320, 1000));
}
