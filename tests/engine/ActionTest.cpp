/*
 * Runs actions on nodes of a live scene and checks when their callbacks fire, which values they
 * reach and what removal, pausing and stopping do to them. Before each test the fixture starts a
 * scene holding one node; a test gives a node an action through runAction, lets time pass with
 * runFrames or runFor, then reads the node or a variable the callback wrote. Callbacks wait for a
 * frame and don't fire inside runAction. The expected counts rest on 60 frames a second, so a
 * delay of one second ends on frame 60.
 */
#include "EngineFixture.h"

#include "actions/ActionEase.h"
#include "actions/ActionManager.h"
#include "actions/Animate.h"
#include "actions/Animation.h"
#include "actions/Blink.h"
#include "actions/CallFunc.h"
#include "actions/CallFuncN.h"
#include "actions/DelayTime.h"
#include "actions/FadeIn.h"
#include "actions/FadeOut.h"
#include "actions/FadeTo.h"
#include "actions/FrameAnimatable.h"
#include "actions/Hide.h"
#include "actions/MoveBy.h"
#include "actions/MoveTo.h"
#include "actions/RemoveSelf.h"
#include "actions/Repeat.h"
#include "actions/RepeatForever.h"
#include "actions/RotateBy.h"
#include "actions/RotateTo.h"
#include "actions/ScaleBy.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "actions/Show.h"
#include "actions/Spawn.h"
#include "actions/Speed.h"
#include "actions/TintTo.h"
#include "base/AutoreleasePool.h"
#include "base/RefPtr.h"
#include "base/RefString.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class ActionTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the scene is started on what it sets up.
        EngineFixture::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    // Frame number (1-based) at which `flag` first became true.
    int frameWhen(const bool& flag, int maxFrames)
    {
        // Counting starts at this call, not when the action was started. The flag is a reference,
        // so a callback's write is seen after the very frame that made it; -1 means it stayed
        // false for all maxFrames.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runFrames(1);
            if (flag)
                return frame;
        }
        return -1;
    }

    // Plain pointers that own nothing. The scene's child list keeps the node alive, so a test that
    // takes it out and uses it again holds its own reference meanwhile.
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// Shows frames (here: strings) so Animate can drive it.
class FrameNode : public Node, public FrameAnimatable {
public:
    ENGINE_CREATE_FUNC(FrameNode)
    void setAnimationFrame(Ref* frame) override
    {
        m_frame = frame;
        // The cast is unchecked, so only RefString objects may be given to this node as frames.
        shown.push_back(static_cast<RefString*>(frame)->getString());
    }
    Ref* getAnimationFrame() const override { return m_frame.get(); }
    // Every frame set, in order and with repeats, so a needless second set of the same frame would
    // show.
    std::vector<std::string> shown;

private:
    // Holds the current frame so that it can be read back and restored later.
    RefPtr<Ref> m_frame;
};

} // namespace

TEST_F(ActionTest, DelayThenCallFiresOnTimeAndNeverInsideRunAction)
{
    bool called = false;
    node->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([&] { called = true; }), nullptr));
    EXPECT_EQ(frameWhen(called, 120), 60);

    // Even a delay of zero waits for the next frame: the flag is still false right after
    // runAction.
    bool next = false;
    node->runAction(Sequence::create(DelayTime::create(0.f), CallFunc::create([&] { next = true; }), nullptr));
    EXPECT_FALSE(next);
    runFrames(1);
    EXPECT_TRUE(next);
}

TEST_F(ActionTest, CleanupCancelsAPendingDelayThenCall)
{
    bool called = false;
    node->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([&] { called = true; }), nullptr));
    runFor(0.5f);
    // The scene's reference goes with the removal, and the node is added again below.
    RefPtr<Node> keep = node;
    node->removeFromParent();
    // Removal cleans up by default, and the action is gone at once, not at the next frame.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    scene->addChild(node); // nothing is left to resume
    runFor(2.f);
    EXPECT_FALSE(called);
}

TEST_F(ActionTest, RemovalWithoutCleanupPausesAndReentryResumes)
{
    bool called = false;
    node->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([&] { called = true; }), nullptr));
    runFor(0.5f);
    node->retain();
    // Without cleanup the action stays with the node but its clock stands still: the two seconds
    // outside the scene don't count.
    node->removeFromParentAndCleanup(false);
    runFor(2.f);
    EXPECT_FALSE(called);
    scene->addChild(node);
    node->release();
    // Half of the one-second delay ran before the removal, so 60 - 30 = 30 frames are left.
    EXPECT_EQ(frameWhen(called, 60), 30);
}

TEST_F(ActionTest, RemoveSelfInASequenceStillLetsTheFollowingCallRun)
{
    bool called = false;
    bool parentless = false;
    node->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(), CallFunc::create([&] {
        called = true;
        parentless = node->getParent() == nullptr;
    }),
                                     nullptr));
    // The removal and the call take no time, so both happen in the frame that ends the delay.
    // Cleanup on removal must not cut off the sequence that is running it.
    runFor(0.5f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(parentless);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, IntervalActionsReachTheirValues)
{
    // Every node starts at x 20 and rotation 10, and `half` and `end` follow from that: MoveTo
    // goes from 20 to 100 and passes 60. RotateTo takes the shorter way, so 350 is reached as -10,
    // passing 0, and not by turning up through 180.
    struct Case {
        const char* name;
        // A factory, so each action is made only when its own node is ready.
        std::function<Action*()> make;
        std::function<float(Node*)> read;
        float half;
        float end;
    } cases[] = {
        {"MoveTo", [] { return MoveTo::create(1.f, Vec2(100, 0)); }, [](Node* n) { return n->getPositionX(); }, 60, 100},
        {"MoveBy", [] { return MoveBy::create(1.f, Vec2(-20, 0)); }, [](Node* n) { return n->getPositionX(); }, 10, 0},
        {"ScaleTo", [] { return ScaleTo::create(1.f, 3.f); }, [](Node* n) { return n->getScaleY(); }, 2, 3},
        {"ScaleBy", [] { return ScaleBy::create(1.f, 0.5f); }, [](Node* n) { return n->getScaleX(); }, 0.75f, 0.5f},
        {"RotateTo", [] { return RotateTo::create(1.f, 350.f); }, [](Node* n) { return n->getRotation(); }, 0, -10},
        {"RotateBy", [] { return RotateBy::create(1.f, 90.f); }, [](Node* n) { return n->getRotation(); }, 55, 100},
        {"FadeTo", [] { return FadeTo::create(1.f, 55); }, [](Node* n) { return float(n->getOpacity()); }, 155, 55},
        {"FadeOut", [] { return FadeOut::create(1.f); }, [](Node* n) { return float(n->getOpacity()); }, 128, 0},
        {"TintTo", [] { return TintTo::create(1.f, 55, 0, 0); }, [](Node* n) { return float(n->getColor().r); }, 155, 55},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        scene->addChild(n);
        n->setPosition(20, 0);
        n->setRotation(10);
        n->runAction(c.make());
        runFor(0.5f);
        // The slack is for fractions of a step. FadeOut's middle is 127.5, listed as 128, so an
        // opacity of 127 would already fail.
        EXPECT_NEAR(c.read(n), c.half, 0.6f) << c.name;
        // This goes to 1.1 s, past the end: the value has to stop exactly on its target and the
        // finished action has to be dropped.
        runFor(0.6f);
        EXPECT_FLOAT_EQ(c.read(n), c.end) << c.name;
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(ActionTest, MovesStackWithOtherPositionChanges)
{
    node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    node->runAction(MoveBy::create(1.f, Vec2(0, 50)));
    runFor(1.f);
    // Both moves write the same position. Each must add its own share to what it finds there;
    // writing positions reckoned from its start alone would wipe out the other's.
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
}

TEST_F(ActionTest, CompositesTimeAndCount)
{
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }),
                                                    nullptr),
                                   3));
    // Rounds end at 0.25, 0.5 and 0.75 s, so two calls are in by now, and the further second adds
    // just the third.
    runFor(0.5f);
    EXPECT_EQ(calls, 2);
    runFor(1.f);
    EXPECT_EQ(calls, 3);

    int forever = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++forever; }),
                                                           nullptr)));
    // Ten rounds of 0.1 s fit exactly, so time lost between rounds would make the count fall
    // short.
    runFor(1.f);
    EXPECT_EQ(forever, 10);

    bool spawnDone = false;
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5f, Vec2(10, 10)), FadeTo::create(1.f, 0), nullptr),
                                      CallFunc::create([&] { spawnDone = true; }), nullptr));
    // The spawn lasts as long as its longest part: the move is done at 0.5 s, but the call waits
    // for the fade at 1 s.
    runFor(0.5f);
    EXPECT_EQ(other->getPosition(), Vec2(10, 10));
    EXPECT_FALSE(spawnDone);
    runFor(0.5f);
    EXPECT_TRUE(spawnDone);
    EXPECT_EQ(other->getOpacity(), 0);
}

TEST_F(ActionTest, SpeedAndTimeScaleShortenActions)
{
    bool fast = false, scaled = false;
    node->runAction(Speed::create(Sequence::create(DelayTime::create(1.f), CallFunc::create([&] { fast = true; }), nullptr),
                                  2.f));
    // Double speed turns 60 frames into 30.
    EXPECT_EQ(frameWhen(fast, 120), 30);
    // The scale belongs to the scheduler and not to one action, so it is set only after the first
    // timing is done. 60 / 4 = 15 frames.
    director()->getScheduler()->setTimeScale(4.f);
    node->runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([&] { scaled = true; }), nullptr));
    EXPECT_EQ(frameWhen(scaled, 120), 15);
}

TEST_F(ActionTest, StopByTagAndQueries)
{
    // No frame runs in this test, so the queries and stops have to take effect at once.
    Action* a = DelayTime::create(5.f);
    a->setTag(7);
    Action* b = DelayTime::create(5.f);
    b->setTag(8);
    node->runAction(a);
    node->runAction(b);
    EXPECT_EQ(node->getActionByTag(7), a);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(b);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->runAction(DelayTime::create(1.f));
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsEndingInOneFrameRunInAStableOrder)
{
    std::vector<std::string> order;
    Node* second = Node::create();
    scene->addChild(second);
    // The second node gets its action first, although `node` joined the scene earlier. Nodes take
    // their turn by their first action and each runs all of its own in the order added, so b2
    // comes before a1 despite being started after it.
    second->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("b1"); }), nullptr));
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("a1"); }), nullptr));
    second->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { order.push_back("b2"); }), nullptr));
    runFor(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "b2", "a1"}));
}

TEST_F(ActionTest, AnActionMayDestroyItsOwnNodeOrStopItsSiblings)
{
    Node* doomed;
    {
        // The pool's end drops the reference create() left with it, and the retain carries the
        // node over until the scene has it.
        AutoreleasePool pool;
        doomed = Node::create();
        doomed->retain();
    }
    scene->addChild(doomed);
    doomed->release(); // the scene holds it alone
    bool sibling = false;
    doomed->runAction(CallFuncN::create([](Node* n) {
        // The sibling is queued behind this action and has not run yet, so stopping it here must
        // keep it from running at all.
        n->stopAllActions();
        n->removeFromParent();
        // The node is gone after this, so nothing in the callback may use it any more.
        AutoreleasePool::current()->clear(); // destroyed right here
    }));
    doomed->runAction(CallFunc::create([&] { sibling = true; }));
    // The second frame would give a sibling that survived the first another chance to run.
    runFrames(2);
    EXPECT_FALSE(sibling);
    EXPECT_EQ(scene->getChildrenCount(), 1u); // only `node`
}

TEST_F(ActionTest, InstantVisibilityActionsAndBlinkRestore)
{
    node->runAction(Hide::create());
    runFrames(1);
    EXPECT_FALSE(node->isVisible());
    node->runAction(Show::create());
    runFrames(1);
    EXPECT_TRUE(node->isVisible());

    Action* blink = node->runAction(Blink::create(1.f, 2));
    int hiddenFrames = 0;
    // 30 frames are one of the two blinks, hidden for about half of it: near 15, with room for
    // where the change falls.
    for (int i = 0; i < 30; ++i) {
        runFrames(1);
        hiddenFrames += node->isVisible() ? 0 : 1;
    }
    EXPECT_GT(hiddenFrames, 10);
    EXPECT_LT(hiddenFrames, 20);
    // Stopping drops the manager's hold on the action, and stop() is still to be called on it.
    blink->retain();
    node->stopAction(blink); // removal does not call stop
    blink->stop();
    blink->release();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, AnimateShowsFramesAtTheirMomentsAndRestores)
{
    FrameNode* sprite = FrameNode::create();
    scene->addChild(sprite);
    RefString* original = RefString::create("orig");
    sprite->setAnimationFrame(original);
    // Forgets the setup's own call, so the list holds only what the animation sets.
    sprite->shown.clear();
    RefPtr<Animation> animation = Animation::create();
    animation->addFrame(RefString::create("a"));
    // This frame lasts two units: 1 + 2 + 1 = 4 units of 0.25 s make one second a loop, two
    // seconds in all.
    animation->addFrame(RefString::create("b"), 2.f);
    animation->addFrame(RefString::create("c"));
    animation->setDelayPerUnit(0.25f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    Animate* animate = Animate::create(animation.get());
    EXPECT_FLOAT_EQ(animate->getDuration(), 2.f);
    sprite->runAction(animate);
    runFor(0.2f);
    // Twelve frames have run but "a" was set once: a frame is set only when it changes.
    EXPECT_EQ(sprite->shown, std::vector<std::string>{"a"});
    runFor(0.6f); // 0.8 s: b from 0.25, c from 0.75
    EXPECT_EQ(sprite->shown, (std::vector<std::string>{"a", "b", "c"}));
    // Now at 2.1 s, past both loops, so the original has been put back as the last entry.
    runFor(1.3f);
    EXPECT_EQ(sprite->shown, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "orig"}));

    // A node without frames is left alone.
    node->runAction(Animate::create(animation.get()));
    // No value is checked; running the whole animation on a plain Node just has to do no harm.
    runFor(3.f);
}

TEST_F(ActionTest, EaseCurvesKeepTheirEndpoints)
{
    for (EaseCurve curve : {EaseCurve::In, EaseCurve::Out, EaseCurve::InOut, EaseCurve::SineIn, EaseCurve::SineOut,
                            EaseCurve::SineInOut, EaseCurve::ExponentialIn, EaseCurve::ExponentialOut,
                            EaseCurve::ExponentialInOut, EaseCurve::BackIn, EaseCurve::BackOut, EaseCurve::BounceOut,
                            EaseCurve::ElasticOut}) {
        // The ends are compared exactly, since an eased action could otherwise start with a jump
        // or miss its target.
        EXPECT_EQ(ActionEase::apply(curve, 2.f, 0.f), 0.f);
        EXPECT_EQ(ActionEase::apply(curve, 2.f, 1.f), 1.f);
        // Just before the end the curve has to be near 1 already, or the last frame would jump.
        EXPECT_NEAR(ActionEase::apply(curve, 2.f, 0.999f), 1.f, 0.05f) << static_cast<int>(curve);
    }
    EXPECT_FLOAT_EQ(ActionEase::apply(EaseCurve::In, 2.f, 0.5f), 0.25f);
    node->runAction(ActionEase::easeIn(MoveTo::create(1.f, Vec2(100, 0)), 2.f));
    runFor(0.5f);
    // 0.5 squared is 0.25, so a quarter of the 100 is covered at half time.
    EXPECT_NEAR(node->getPositionX(), 25.f, 0.5f);
    runFor(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
}
