/*
 * Checks the resource update window without running an update: first the state it is created in,
 * then that its text, percentage, visibility and button follow the calls made on it. Each test
 * gets a fresh window inside a running scene, which the button test needs for its tap.
 */
#include "EngineFixture.h"

#include "account/ZRN_LayerResourceUpdate.h"

#include "platform/FileUtils.h"
#include "scene/Scene.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"
#include "ui/UiSingletons.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{

class ResourceUpdateWindowTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Set before the window is created, so that resources it loads are looked up in the
        // project's folder.
        FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
        m_window = ZRN_LayerResourceUpdate::create();
        ASSERT_NE(m_window, nullptr);
        runScene()->addChild(m_window.get());
    }
    void TearDown() override
    {
        // Gives up the reference while the engine is still running. Left alone, the member would
        // live until the fixture object is destroyed, after the base class has torn everything
        // down.
        m_window = nullptr;
        EngineFixture::TearDown();
    }
    void destroyExtraSingletons() override { UiSingletons::destroyAll(); }

    // Reaches parts for which the tests use no getter, such as the bar's background; only direct
    // children of the root are searched.
    Node* part(const char* name) const { return m_window->getRootNode()->getChildByName(name); }

    RefPtr<ZRN_LayerResourceUpdate> m_window;
};

TEST_F(ResourceUpdateWindowTest, ItStartsCheckingWithTheProgressHidden)
{
    EXPECT_EQ(m_window->getDetailLabel()->getString(), "检查更新中...");
    EXPECT_EQ(m_window->getPercentLabel()->getString(), "0%");
    ASSERT_NE(m_window->getProgressBar(), nullptr);
    EXPECT_FLOAT_EQ(m_window->getProgressBar()->getPercentage(), 0.f);
    EXPECT_FALSE(m_window->getPercentLabel()->isVisible());
    EXPECT_FALSE(m_window->getProgressBar()->isVisible());
    EXPECT_FALSE(part("bar_bg")->isVisible());
    EXPECT_GT(m_window->getDetailLabel()->getOutlineSize(), 0) << "both labels are outlined";
    EXPECT_GT(m_window->getPercentLabel()->getOutlineSize(), 0);
}

TEST_F(ResourceUpdateWindowTest, DetailPercentProgressAndButtonFollowTheirSetters)
{
    m_window->setUpdateDetail("下载中");
    m_window->setUpdatePercent(42);
    m_window->visibleProgress(true);
    EXPECT_EQ(m_window->getDetailLabel()->getString(), "下载中");
    EXPECT_EQ(m_window->getPercentLabel()->getString(), "42%");
    EXPECT_FLOAT_EQ(m_window->getProgressBar()->getPercentage(), 42.f);
    EXPECT_TRUE(m_window->getPercentLabel()->isVisible());
    EXPECT_TRUE(m_window->getProgressBar()->isVisible());
    EXPECT_TRUE(part("bar_bg")->isVisible());

    m_window->onInitClicked(nullptr, ControlEvent::TouchUpInside); // no handler yet: nothing
    RefPtr<Node> target(Node::create());
    std::vector<Ref*> calls;
    m_window->setClickCallback(target.get(), [&calls](Ref* sender) { calls.push_back(sender); });
    const Size& size = m_window->getInitButton()->getContentSize();
    // Half the width and height is the button's middle in its own coordinates; the tap needs it in
    // world coordinates.
    tap(m_window->getInitButton()->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    // Exactly one call, with the target given at registration as the sender and not the button.
    // The direct call made before registration has left no trace.
    EXPECT_EQ(calls, std::vector<Ref*>{target.get()});
}

} // namespace
