/*
 * Plays timelines read from inline layout XML and checks when values change, when callbacks and
 * completions arrive and when the objects are freed. The Timelines fixture reads one layout, adds
 * its root to the running scene and records completed names; its tests start a timeline by name,
 * step the frames by hand and compare node state with those records. Time passes for a timeline
 * while its root is in the running scene, so the scene is started before the layout is added. The
 * later tests bring smaller layouts, and two of them compare the count of live Ref objects before
 * and after.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingOwner.h"
#include "WidgetFixture.h"
#include "base/Log.h"
#include "layout/LayoutReader.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

using namespace engine;

namespace {

// A one-second fade-in of "box" with callbacks at 0.5 s and at the end, a "move" timeline and
// an empty one.
const char* const kLayout = R"(<layout>
  <sheet file="sheets/ui.plist"/>
  <layer size="100%,100%">
    <node name="box" position="10,10" opacity="255"/>
    <sprite name="pic" frame="btn_ok.png"/>
  </layer>
  <timeline name="fade" duration="1">
    <track node="box" property="opacity"><key time="0" value="0"/><key time="1" value="255"/></track>
    <track node="box" property="visible"><key time="0" value="false"/><key time="0.5" value="true"/></track>
    <track node="pic" property="frame"><key time="0" value="btn_ok.png"/><key time="0.5" value="btn_ok_down.png"/></track>
    <callback time="0.5" handler="onHalf"/>
    <callback time="1" handler="onEnd"/>
  </timeline>
  <timeline name="move" duration="0.5">
    <track node="box" property="position"><key time="0" value="0,0"/><key time="0.5" value="100,50%"/></track>
  </timeline>
  <timeline name="instant" duration="0"/>
</layout>)";

}  // namespace

class Timelines : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        runScene();
        owner = RecordingOwner::create();
        std::string xml = kLayout;
        LayoutReader reader;
        // The size stands in for the parent's: the layer's "100%,100%" becomes 640 x 1136, which
        // the position checks below rely on.
        root = reader.readNodeGraphFromData(std::make_shared<const std::vector<unsigned char>>(xml.begin(), xml.end()),
                                            owner.get(), Size(640, 1136), "res/timelines.ccbi");
        ASSERT_NE(root, nullptr) << reader.getLastError();
        timelines = reader.getAnimationManager();
        director()->getRunningScene()->addChild(root);
        box = root->getChildByName("box");
        // The manager has already stored the finished name when it calls back, so the name can be
        // read here. A test that sets its own callback replaces this one, and completions then
        // stays empty unless that callback fills it.
        timelines->setAnimationCompletedCallback([this] {
            completions.push_back(timelines->getLastCompletedSequenceName());
        });
    }
    // The manager and the owner are released while the engine still exists; the base TearDown
    // comes last.
    void TearDown() override {
        timelines = nullptr;
        owner = nullptr;
        WidgetFixture::TearDown();
    }

    RefPtr<RecordingOwner> owner;
    RefPtr<AnimationManager> timelines;
    // Plain pointers: the scene keeps the root alive and the root keeps the box, so a test that
    // takes the root out must hold its own reference.
    Node* root = nullptr;
    Node* box = nullptr;
    std::vector<std::string> completions;
};

TEST_F(Timelines, CompletesOnTheFrameThatReachesTheDurationAndUnderTheTimeScale) {
    for (float scale : {1.0f, 2.0f, 0.5f}) {
        completions.clear();
        director()->getScheduler()->setTimeScale(scale);
        ASSERT_TRUE(timelines->runAnimationsForSequenceNamed("fade"));
        // Frames needed for one second of timeline time at 1/60 s each: 60 at scale 1, 30 at scale
        // 2 and 120 at scale 0.5. One frame less must still leave the timeline running.
        const int frames = static_cast<int>(60 / scale);
        runFrames(frames - 1);
        EXPECT_TRUE(completions.empty()) << "scale " << scale;
        EXPECT_EQ(timelines->getRunningSequenceName(), "fade");
        runFrames(1);
        ASSERT_EQ(completions, std::vector<std::string>{"fade"}) << "scale " << scale;
        EXPECT_EQ(timelines->getRunningSequenceName(), "");
    }
}

TEST_F(Timelines, KeyframesAreInterpolatedOrSteppedAndCallbacksRunInOrderOnce) {
    timelines->runAnimationsForSequenceNamed("fade");
    EXPECT_EQ(box->getOpacity(), 0);  // the first values at once
    EXPECT_FALSE(box->isVisible());
    runFor(0.25f);
    // A quarter of the way from 0 to 255 is 63.75; the tolerance allows for either rounding. The
    // "visible" track has no such middle value and holds its first key until 0.5 s.
    EXPECT_NEAR(box->getOpacity(), 64, 1);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(owner->calls.empty());
    runFor(0.25f);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(root->getChildByName<Sprite*>("pic")->getSpriteFrameName(), "btn_ok_down.png");
    EXPECT_EQ(owner->calls, std::vector<std::string>{"onHalf"});
    runFor(0.5f);
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"onHalf", "onEnd"}));
    ASSERT_EQ(completions.size(), 1u);
    runFor(1.0f);
    EXPECT_EQ(owner->calls.size(), 2u);  // nothing after the end
}

TEST_F(Timelines, CallbacksInOneLongFrameAllRunBeforeTheCompletion) {
    timelines->runAnimationsForSequenceNamed("fade");
    // Completion is written into the same list as the handlers, so one comparison shows the order
    // between them.
    timelines->setAnimationCompletedCallback([this] { owner->calls.push_back("completed"); });
    // A single step of 2 s passes both callback times and the end of the one-second timeline at
    // once.
    runFrames(1, 2.0f);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"onHalf", "onEnd", "completed"}));
}

TEST_F(Timelines, PositionPercentagesReferToTheParentAndOtherTimelinesResetTheirProperties) {
    timelines->runAnimationsForSequenceNamed("fade");
    runFor(1.0f);
    EXPECT_EQ(box->getOpacity(), 255);
    timelines->runAnimationsForSequenceNamed("move");
    EXPECT_EQ(box->getOpacity(), 255);  // back to the file's value: "move" does not animate it
    EXPECT_TRUE(box->isVisible());
    runFor(0.25f);
    // The second key is "100,50%": 50% of the parent's height of 1136 is 568. Halfway from (0,0)
    // to (100,568) is (50,284).
    EXPECT_TRUE(box->getPosition().fuzzyEquals(Vec2(50, 284), 0.01f)) << box->getPositionX() << "," << box->getPositionY();
    runFor(0.25f);
    EXPECT_EQ(box->getPosition(), Vec2(100, 568));
}

// The caller can finish its own work after starting an empty timeline, because the completion
// waits for the next frame and does not arrive before the call returns.
TEST_F(Timelines, ZeroDurationCompletesAtTheNextUpdateNeverInsideTheCall) {
    timelines->runAnimationsForSequenceNamed("instant");
    EXPECT_TRUE(completions.empty());
    runFrames(1);
    EXPECT_EQ(completions, std::vector<std::string>{"instant"});
}

TEST_F(Timelines, ACompletionCallbackMayStartTheNextTimeline) {
    timelines->setAnimationCompletedCallback([this] {
        completions.push_back(timelines->getLastCompletedSequenceName());
        // The size check starts "move" after the first completion alone; without it the end of
        // "move" would start "move" again.
        if (completions.size() == 1) timelines->runAnimationsForSequenceNamed("move");
    });
    timelines->runAnimationsForSequenceNamed("instant");
    runFrames(1);
    // The new timeline must survive the end of the old one: clearing the running name after the
    // callback would lose "move" here.
    EXPECT_EQ(timelines->getRunningSequenceName(), "move");
    runFor(0.5f);
    EXPECT_EQ(completions, (std::vector<std::string>{"instant", "move"}));
}

TEST_F(Timelines, UnknownNamesChangeNothingAndRestartingDoesNotComplete) {
    // The failed lookup may log, so an empty sink keeps the test output quiet until the default
    // one is restored.
    Log::setSink([](LogLevel, const std::string&) {});
    EXPECT_FALSE(timelines->runAnimationsForSequenceNamed("nope"));
    Log::resetSink();
    timelines->runAnimationsForSequenceNamed("fade");
    runFor(0.5f);
    timelines->runAnimationsForSequenceNamed("fade");  // starts again from 0 without completing
    // By now 1.4 s have passed since the first start but 0.9 s since the restart, so a completion
    // here would mean that the old run was still counting.
    runFor(0.9f);
    EXPECT_TRUE(completions.empty());
    runFor(0.1f);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FLOAT_EQ(timelines->getSequenceDuration("move"), 0.5f);
    // An unknown name gives -1, which keeps it apart from a timeline whose duration really is 0.
    EXPECT_FLOAT_EQ(timelines->getSequenceDuration("nope"), -1.0f);
}

TEST_F(Timelines, OnlyARunningRootAdvancesAndCleanupStopsIt) {
    // Removing the root drops the scene's reference; this one keeps the node alive so that it can
    // be added again.
    RefPtr<Node> keep(root);
    timelines->runAnimationsForSequenceNamed("fade");
    // Without cleanup the timeline is kept but gets no time: the 2 s outside the scene do not
    // count, and it completes during the second after the root returns.
    root->removeFromParentAndCleanup(false);
    runFor(2.0f);
    EXPECT_TRUE(completions.empty());  // paused while out of the scene
    director()->getRunningScene()->addChild(root);
    runFor(1.0f);
    EXPECT_EQ(completions.size(), 1u);

    timelines->runAnimationsForSequenceNamed("fade");
    root->removeFromParentAndCleanup(true);
    director()->getRunningScene()->addChild(root);
    runFor(2.0f);
    EXPECT_EQ(completions.size(), 1u);  // cleanup ended it without a completion
}

// The tween is an extra stretch before the timeline: 0.5 s from (200,200) to the first key (0,0),
// passing (100,100) halfway, then the 0.5 s of "move" itself. One completion comes after the full
// second.
TEST_F(Timelines, TweenMovesFromTheCurrentValuesFirst) {
    box->setPosition(Vec2(200, 200));
    timelines->runAnimationsForSequenceNamedTweenDuration("move", 0.5f);
    runFor(0.25f);
    EXPECT_TRUE(box->getPosition().fuzzyEquals(Vec2(100, 100), 0.01f));
    runFor(0.25f);
    EXPECT_TRUE(box->getPosition().fuzzyEquals(Vec2(0, 0), 0.01f));
    runFor(0.5f);
    EXPECT_EQ(completions, std::vector<std::string>{"move"});
}


class ChainedTimelines : public WidgetFixture {};

// The timeline names itself as its next one and starts by autoplay, so no run call is needed. The
// reader is gone before the first frame, which shows that playback does not depend on it.
TEST_F(ChainedTimelines, ALoopingEffectRunsWithoutAnOwnerUntilItsRootIsCleanedUp) {
    runScene();
    const std::string xml = R"(<layout><node>
        <node name="dot"/></node>
      <timeline name="loop" duration="0.5" autoplay="true" next="loop">
        <track node="dot" property="rotation"><key time="0" value="0"/><key time="0.5" value="180"/></track>
      </timeline></layout>)";
    Node* root = nullptr;
    {
        LayoutReader reader;
        root = reader.readNodeGraphFromData(std::make_shared<const std::vector<unsigned char>>(xml.begin(), xml.end()),
                                            nullptr, Size(100, 100));
        ASSERT_NE(root, nullptr) << reader.getLastError();
    }
    director()->getRunningScene()->addChild(root);
    Node* dot = root->getChildByName("dot");
    runFor(1.25f);  // two loops and a half
    // After two loops 0.25 s remain, half of the 0 to 180 turn. A frame is worth 6 degrees here,
    // so the tolerance of 0.5 also catches a frame lost where one loop passes into the next.
    EXPECT_NEAR(dot->getRotation(), 90, 0.5);
    root->removeFromParent();  // with cleanup: the loop ends and nothing stays alive
    runFrames(2);
}

TEST_F(ChainedTimelines, ADroppedLayoutFreesItselfAndAManagerHeldPastItsRootDoesNothing) {
    runScene();
    const std::string xml = R"(<layout><node><node name="dot"/></node>
      <timeline name="loop" duration="0.5" autoplay="true" next="loop">
        <track node="dot" property="opacity"><key time="0" value="0"/><key time="0.5" value="255"/></track>
      </timeline></layout>)";
    // Counted after the scene exists, so that the scene's own objects are part of the baseline.
    const long before = Ref::liveCount();
    RefPtr<AnimationManager> held;
    {
        LayoutReader reader;
        ASSERT_NE(reader.readNodeGraphFromData(std::make_shared<const std::vector<unsigned char>>(xml.begin(), xml.end()),
                                               nullptr, Size(100, 100)),
                  nullptr);
        held = reader.getAnimationManager();
    }
    runFrames(1);  // the pool lets go of the root, which was never shown
    // The manager does not keep its root alive. It reports null once the root is gone, and
    // starting a timeline then fails instead of touching a freed node.
    EXPECT_EQ(held->getRootNode(), nullptr);
    Log::setSink([](LogLevel, const std::string&) {});
    EXPECT_FALSE(held->runAnimationsForSequenceNamed("loop"));
    Log::resetSink();
    // The last reference must go before the count is compared, as the manager itself is a counted
    // object.
    held = nullptr;
    EXPECT_EQ(Ref::liveCount(), before);
}

// The track's target is the root itself, so a strong reference from the timeline back to its node
// would form a cycle and leave the live count above the baseline.
TEST_F(WidgetFixture, ALayoutWhoseTimelineAnimatesItsRootIsFreedWithIt) {
    runScene();
    const long before = Ref::liveCount();
    {
        const std::string xml = R"(<layout>
  <layer name="panel" size="100%,100%" opacity="0"/>
  <timeline name="Default Timeline" duration="0.5" autoplay="true">
    <track node="panel" property="opacity"><key time="0" value="0"/><key time="0.5" value="255"/></track>
  </timeline>
</layout>)";
        RefPtr<RecordingOwner> owner = RecordingOwner::create();
        LayoutReader reader;
        Node* root = reader.readNodeGraphFromData(std::make_shared<const std::vector<unsigned char>>(xml.begin(), xml.end()),
                                                  owner.get(), Size(640, 1136), "res/root_track.ccbi");
        ASSERT_NE(root, nullptr) << reader.getLastError();
        director()->getRunningScene()->addChild(root);
        // 40 frames are about 0.67 s, past the 0.5 s duration, so the opacity has gone from the
        // file's 0 to its last key.
        runFrames(40);
        EXPECT_EQ(root->getOpacity(), 255);
        root->removeFromParent();
    }
    // The owner and the reader are already out of scope; these frames let pending releases happen
    // before the count.
    runFrames(2);
    EXPECT_EQ(Ref::liveCount(), before);
}
