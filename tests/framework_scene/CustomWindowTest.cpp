/*
 * Checks that ZRN_CustomWindow builds its content from a layout, finds nodes by name and replaces
 * or clears everything on a new load. A window comes from a resource path or from bytes in memory,
 * and setWindowRes() loads another layout into the same window. The root node, the named nodes and
 * the animation manager belong to one load, so they must change or vanish together. The last test
 * follows a window out of the scene and back to see what becomes of its timeline callback.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "framework/windows/ZRN_CustomWindow.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/MenuItem.h"

using CustomWindowTest = SceneFixture;

TEST_F(CustomWindowTest, RepeatedNamesFindTheFirstAndGuideTagsAreRecordedToo)
{
    ZRN_CustomWindow* window = ZRN_CustomWindow::create("res/custom_effect.ccbi");
    ASSERT_NE(window, nullptr);
    engine::Node* first = window->getNodeByName("x");
    ASSERT_NE(first, nullptr);
    // The layout uses the name x more than once, and the lookup must return the first node
    // recorded under it. The node's own name tells which one that is.
    EXPECT_EQ(first->getName(), "first");

    engine::Node* cover = window->getNodeByName("mpcover");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getTag(), 10001);

    EXPECT_EQ(window->getNodeByName("absent"), nullptr);
    // The lookup is case-sensitive, and a null name gives null instead of being compared.
    EXPECT_EQ(window->getNodeByName("X"), nullptr);
    EXPECT_EQ(window->getNodeByName(nullptr), nullptr);

    // A named handler stays unbound: the item exists and has no callback to run.
    auto* item = dynamic_cast<engine::MenuItem*>(window->getNodeByName("m_pItem"));
    ASSERT_NE(item, nullptr);
    // There is nothing to compare afterwards; the test only needs this call to return normally
    // without a callback.
    item->activate();

    ASSERT_NE(window->getTarget(), nullptr);
    // The target is the root of the loaded layout and hangs directly under the window.
    EXPECT_EQ(window->getTarget()->getParent(), window);
    EXPECT_NE(window->getAnimationManager(), nullptr);
}

TEST_F(CustomWindowTest, ANewLayoutReplacesTheContentAndTheMembers)
{
    ZRN_CustomWindow* window = ZRN_CustomWindow::create("res/custom_effect.ccbi");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->setWindowRes("res/custom_second.ccbi"));
    // A single child shows that the old root was removed before or while the new one was added.
    EXPECT_EQ(window->getChildrenCount(), 1u);
    EXPECT_EQ(window->getTarget()->getName(), "root");
    EXPECT_EQ(window->getNodeByName("x"), nullptr);
    ASSERT_NE(window->getNodeByName("y"), nullptr);
    EXPECT_EQ(window->getNodeByName("y")->getParent(), window->getTarget());
    // The second layout has no timelines. An empty list shows that the manager no longer holds
    // those of the first layout.
    EXPECT_EQ(window->getAnimationManager()->getSequenceNames().size(), 0u);
}

TEST_F(CustomWindowTest, AMissingLayoutLeavesTheWindowEmpty)
{
    EXPECT_EQ(ZRN_CustomWindow::create("res/custom_missing.ccbi"), nullptr);
    EXPECT_EQ(ZRN_CustomWindow::createWithData(nullptr), nullptr);

    // A failed second load after a good one: no children, members or timelines of the old
    // layout stay, and the window is destroyed cleanly afterwards.
    const engine::RefPtr<ZRN_CustomWindow> window = ZRN_CustomWindow::create("res/custom_effect.ccbi");
    ASSERT_NE(window.get(), nullptr);
    // A failed load does not keep the old layout: it returns false and leaves the window empty, so
    // callers must expect null from the getters below.
    EXPECT_FALSE(window->setWindowRes("res/custom_missing.ccbi"));
    EXPECT_EQ(window->getChildrenCount(), 0u);
    EXPECT_EQ(window->getTarget(), nullptr);
    EXPECT_EQ(window->getNodeByName("x"), nullptr);
    EXPECT_EQ(window->getAnimationManager(), nullptr);
    // Failing again on an already empty window must be handled the same way.
    EXPECT_FALSE(window->setWindowRes("res/custom_missing.ccbi"));
    runFrames(1);
}

TEST_F(CustomWindowTest, BuildsFromBytesInMemory)
{
    const std::vector<unsigned char> bytes =
        engine::FileUtils::getInstance()->getDataFromFile(
            engine::FileUtils::getInstance()->fullPathForFilename("res/custom_second.ccbi"));
    // Stops here if the fixture file could not be read, as the test would otherwise be working
    // with no layout at all.
    ASSERT_FALSE(bytes.empty());
    ZRN_CustomWindow* window =
        ZRN_CustomWindow::createWithData(std::make_shared<const std::vector<unsigned char>>(bytes));
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->getNodeByName("y"), nullptr);
}

TEST_F(CustomWindowTest, LeavingTheSceneClearsTheTimelineCompletionCallback)
{
    // The scene must be running before getRunningScene() can take the window as a child.
    runScene();
    ZRN_CustomWindow* window = ZRN_CustomWindow::create("res/custom_effect.ccbi");
    ASSERT_NE(window, nullptr);
    int completed = 0;
    // The callback is set before the window enters the scene. Leaving the scene must clear it, so
    // the counter should never rise.
    window->getAnimationManager()->setAnimationCompletedCallback([&completed] { ++completed; });
    director()->getRunningScene()->addChild(window);
    // Holds the window while it has no parent; without this reference, removal could destroy it
    // before it is added again.
    const engine::RefPtr<ZRN_CustomWindow> keep(window);
    window->removeFromParentAndCleanup(false);
    // Started only after the window has left the scene. Once it is back, a completion during the
    // second that runs below would be counted if the callback had survived.
    window->getAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
    director()->getRunningScene()->addChild(window);
    runFor(1.f);
    EXPECT_EQ(completed, 0);
}
