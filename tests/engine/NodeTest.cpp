/*
 * Exercises the scene tree through its public calls: child order, refused insertions, life-cycle
 * order, schedules across removal, coordinate conversion and cascading colour. Nodes come from
 * create with their reference held by the autorelease pool, so a node that must outlive a frame
 * needs a parent or an explicit retain. Tests that need running nodes first start a scene with
 * runScene, then attach nodes to it and step time with runFrames. Expected orders are compared as
 * whole vectors, of tags or of journal entries, so a misplaced element fails the check.
 */
#include "EngineFixture.h"
#include "Journaled.h"

#include "base/LogCapture.h"

#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/LayerColor.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Reads the tags in stored order, so one vector comparison checks the position of each child.
std::vector<int> tagsOf(const Node* parent)
{
    std::vector<int> tags;
    for (Node* child : parent->getChildren())
        tags.push_back(child->getTag());
    return tags;
}

// Records its life-cycle calls into a shared journal.
using JournalNode = Journaled<Node>;

class NodeTest : public EngineFixture {
protected:
    // Outlives the scenes, which exit during TearDown.
    std::vector<std::string> journal;
};

} // namespace

TEST_F(NodeTest, ChildrenOrderedByZThenArrivalAndReorderable)
{
    Node* parent = Node::create();
    Node* nodes[5];
    for (int i = 0; i < 5; ++i)
        nodes[i] = Node::create();
    // The arguments after the child are z and tag, with the tag equal to the array index. Z -1
    // yields 1, 4, then z 0 yields 0, 3, then z 5 yields 2.
    parent->addChild(nodes[0], 0, 0);
    parent->addChild(nodes[1], -1, 1);
    parent->addChild(nodes[2], 5, 2);
    parent->addChild(nodes[3], 0, 3);
    parent->addChild(nodes[4], -1, 4);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1, 4, 0, 3, 2}));

    parent->reorderChild(nodes[0], 0); // newest among z 0
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1, 4, 3, 0, 2}));
    // Changing z re-sorts the parent too: tag 2 goes from the last place at z 5 to the first at z
    // -5.
    nodes[2]->setLocalZOrder(-5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 1, 4, 3, 0}));

    // The swap exchanges z values as well as places. Node 0 takes -5 and node 2 takes 0, which is
    // why a new child at z 0 lands after node 2 below.
    parent->swapChildren(nodes[2], nodes[0]);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{0, 1, 4, 3, 2}));
    EXPECT_EQ(nodes[0]->getLocalZOrder(), -5);
    // The order stays consistent for later insertions.
    Node* late = Node::create();
    parent->addChild(late, 0, 9);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{0, 1, 4, 3, 2, 9}));

    EXPECT_EQ(parent->getChildByTag(4), nodes[4]);
    EXPECT_EQ(parent->getChildByTag(77), nullptr);
    nodes[3]->setName("three");
    EXPECT_EQ(parent->getChildByName("three"), nodes[3]);
    parent->removeChildByTag(4);
    parent->removeChildByName("three");
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{0, 1, 2, 9}));
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // No frame has ended, so the pool still keeps the removed node alive and it can be asked for
    // its parent.
    EXPECT_EQ(nodes[1]->getParent(), nullptr);
}

TEST_F(NodeTest, AddingTwiceOrToItselfIsRefused)
{
    LogCapture capture;
    Node* a = Node::create();
    Node* b = Node::create();
    // This first insertion is the valid one. The next four are refused with one logged error each:
    // itself, a second parent, null, and its own ancestor.
    a->addChild(b);
    b->addChild(b);
    Node* other = Node::create();
    other->addChild(b);
    a->addChild(nullptr);
    b->addChild(a); // a cycle
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(capture.count(LogLevel::Error, "addChild"), 4u);
}

TEST_F(NodeTest, EnterExitAndCleanupFollowTheRunningTree)
{
    Scene* scene = runScene();
    JournalNode* parent = JournalNode::create(&journal, "p");
    JournalNode* child = JournalNode::create(&journal, "c");
    parent->addChild(child);
    EXPECT_FALSE(parent->isRunning());
    // Attaching to a running scene enters the whole subtree at once; until now the parent was not
    // running, so neither node had entered.
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"c.enter", "p.enter"}));

    journal.clear();
    parent->retain();
    // Passing false makes the nodes exit but skips cleanup, so no cleanup entry is expected.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.exit", "c.exit"}));
    EXPECT_FALSE(child->isRunning());

    journal.clear();
    scene->addChild(parent);
    parent->release();
    // The default removal also cleans up, after the whole subtree has exited, and both passes go
    // parent first.
    parent->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.enter", "p.enter", "p.exit", "c.exit", "p.cleanup",
                                                 "c.cleanup"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsSchedulesPausedUntilReentry)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    runFrames(2);
    EXPECT_EQ(ticks, 2);

    // The frames above have drained the pool, leaving the scene as the sole owner. Without this
    // retain the removal would delete the node.
    node->retain();
    node->removeFromParentAndCleanup(false);
    runFrames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(node->isScheduled("tick"));
    // Entering again resumes the kept schedule. The three frames spent outside are not made up, so
    // the count goes from 2 to 3.
    scene->addChild(node);
    node->release();
    runFrames(1);
    EXPECT_EQ(ticks, 3);

    node->removeFromParent(); // with cleanup
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeTest, NodeRemovingItselfInItsCallbackStaysAliveUntilFrameEnd)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // Taken with the node alive, so its deletion at the end of the frame shows as exactly one
    // object fewer.
    long before = Ref::liveCount();
    bool ranAfterRemoval = false;
    node->schedule(
        [node, &ranAfterRemoval](float) {
            node->removeFromParent();
            // Still a valid object: released by the pool only at the end of the frame.
            ranAfterRemoval = node->getParent() == nullptr && node->getReferenceCount() >= 1;
        },
        "self");
    runFrames(1);
    EXPECT_TRUE(ranAfterRemoval);
    EXPECT_EQ(Ref::liveCount(), before - 1);
}

TEST_F(NodeTest, SpaceConversionWithAnchorScaleAndRotation)
{
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setScale(2.f);
    parent->addChild(child);

    // The anchor is the middle of the 40 by 20 content, (20, 10), and sits at the node's position:
    // 100 + 10 and 200 + 10.
    Vec2 world = child->convertToWorldSpace(Vec2(20, 10)); // the anchor point
    EXPECT_FLOAT_EQ(world.x, 110);
    EXPECT_FLOAT_EQ(world.y, 210);
    // The corner lies (20, 10) before the anchor, doubled by the scale to (40, 20), giving 110 -
    // 40 = 70 and 210 - 20 = 190.
    Vec2 corner = child->convertToWorldSpace(Vec2(0, 0));
    EXPECT_FLOAT_EQ(corner.x, 70);
    EXPECT_FLOAT_EQ(corner.y, 190);
    Vec2 local = child->convertToNodeSpace(Vec2(70, 190));
    EXPECT_NEAR(local.x, 0, 1e-4);
    EXPECT_NEAR(local.y, 0, 1e-4);
    // The box is in the parent's space, so the parent's position is left out: 10 - 40 = -30 and 10
    // - 20 = -10.
    EXPECT_EQ(child->getBoundingBox(), Rect(-30, -10, 80, 40));

    child->setScale(1.f);
    child->setRotation(90); // clockwise
    // AR measures from the anchor. A clockwise quarter turn takes (10, 0) to (0, -10), hence (110,
    // 200).
    Vec2 right = child->convertToWorldSpaceAR(Vec2(10, 0));
    EXPECT_NEAR(right.x, 110, 1e-4);
    EXPECT_NEAR(right.y, 200, 1e-4);

    Layer* layer = Layer::create();
    layer->setPosition(5, 6);
    EXPECT_EQ(layer->getContentSize(), director()->getWinSize());
    EXPECT_EQ(layer->getBoundingBox().origin, Vec2(5, 6));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    // Without cascading, the parent's 128 has no effect on the child.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is about 64.25, shown as 64. The child's own value stays 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
    Node* late = Node::create();
    parent->addChild(late);
    // A child added later inherits at once: its own full opacity is cut to the parent's 128.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    // Each channel is multiplied by the parent's and divided by 255, so the zero green wipes out
    // the child's.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));

    LayerColor* colour = LayerColor::create(Color4B(125, 125, 125, 0), 30, 40);
    EXPECT_EQ(colour->getColor(), Color3B(125, 125, 125));
    EXPECT_EQ(colour->getOpacity(), 0);
    EXPECT_EQ(colour->getContentSize(), Size(30, 40));
}
