/*
 * Checks where queued popup nodes go when they leave a message queue, and what happens when there
 * is nowhere to show them. The plain queue shows its nodes in the running scene, the battle queue
 * is used here without a parent, and the shared main scene queue holds its nodes until a main
 * scene runs. Each test queues nodes, then compares return values, parents and the remaining
 * count.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "framework/app/ZRN_BattleSceneMsgQueue.h"
#include "framework/app/ZRN_MsgQueue.h"
#include "scene/Scene.h"

namespace
{
engine::Node* named(const char* name)
{
    engine::Node* node = engine::Node::create();
    node->setName(name);
    return node;
}
} // namespace

using MsgQueueTest = SceneFixture;

TEST_F(MsgQueueTest, PlainQueueShowsInTheRunningSceneInQueueOrder)
{
    engine::Scene* scene = runScene();
    const engine::RefPtr<ZRN_MsgQueue> queue = engine::RefPtr<ZRN_MsgQueue>::adopt(new ZRN_MsgQueue());
    EXPECT_FALSE(queue->popOne());
    EXPECT_FALSE(queue->popAll());

    queue->pushMsg(named("b"));
    queue->insertMsg(named("a"), 0);
    // Index 99 lies past the two nodes already queued and is still accepted, while the null push
    // after it adds nothing, so the count ends at 3.
    queue->insertMsg(named("c"), 99);
    queue->pushMsg(nullptr);
    EXPECT_EQ(queue->getMessageCount(), 3u);

    EXPECT_TRUE(queue->popOne());
    EXPECT_NE(scene->getChildByName("a"), nullptr);
    EXPECT_EQ(scene->getChildByName("b"), nullptr);
    EXPECT_TRUE(queue->popAll());
    EXPECT_NE(scene->getChildByName("b"), nullptr);
    EXPECT_NE(scene->getChildByName("c"), nullptr);
    EXPECT_EQ(queue->getMessageCount(), 0u);

    EXPECT_FALSE(queue->popMsg(nullptr, scene));
    EXPECT_FALSE(queue->popMsg(named("d"), nullptr));
}

TEST_F(MsgQueueTest, WithNoParentPopOneKeepsTheNodeAndPopAllDropsIt)
{
    const engine::RefPtr<ZRN_BattleSceneMsgQueue> battle =
        engine::RefPtr<ZRN_BattleSceneMsgQueue>::adopt(new ZRN_BattleSceneMsgQueue());
    battle->pushMsg(named("a"));
    battle->pushMsg(named("b"));
    // Entering without a parent fails and keeps both nodes for later, but popAll empties the queue
    // and returns true although nothing was shown.
    EXPECT_FALSE(battle->onEnterScene());
    EXPECT_EQ(battle->getMessageCount(), 2u);
    EXPECT_TRUE(battle->popAll());
    EXPECT_EQ(battle->getMessageCount(), 0u);

    battle->pushMsg(named("c"));
    battle->removeAllMessage();
    EXPECT_EQ(battle->getMessageCount(), 0u);
}

TEST_F(MsgQueueTest, MainSceneQueueWaitsForTheMainScene)
{
    runScene();
    ZRN_MainSceneMsgQueue* queue = ZRN_MainSceneMsgQueue::getInstance();
    engine::Node* popup = named("popup");
    queue->pushMsg(popup);
    EXPECT_EQ(queue->getParentNode(), nullptr);
    EXPECT_FALSE(queue->popOne());
    EXPECT_EQ(queue->getMessageCount(), 1u);

    // From here on the test pops nothing itself: entering the main scene is what moves the waiting
    // popup into the message layer.
    ZRN_SceneMain* main = ZRN_SceneMain::scene(ZRN_SceneMain::kNoPendingFunction);
    runScene(main);
    EXPECT_EQ(queue->getParentNode(), main->getMsgLayer());
    EXPECT_EQ(popup->getParent(), main->getMsgLayer());
    EXPECT_EQ(queue->getMessageCount(), 0u);
}
