/*
 * Checks how banners lead into a game function. A station banner enters shortly after the click if
 * it is still there, the arena banner first asks the server for a list and enters on the reply,
 * and a banner whose function is closed at the player's level does nothing. The tests push a role
 * level, register a function, click through onEnterClicked and compare currentFunction before and
 * after some frames.
 */
#include "HomeFixture.h"

#include <chrono>
#include <string>
#include <vector>

#include "BodyWriter.h"
#include "arena/ZRN_FunctionPvp.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/windows/ZRN_Window.h"
#include "player/ZRN_FunctionBannerEntrance.h"
#include "player/ZRN_NodeBannerEntrance.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"

namespace
{
using namespace std::chrono_literals;

// The arena controller with a main window to enter.
class TestArena : public ZRN_FunctionPvp
{
public:
    ZRN_Window* createMainWindow(void*) override { return ZRN_Window::create(); }
};

// A station banner enters on the next frame, and not at all once it is gone by then.
TEST_F(HomeFixture, StationBannerEntersOnTheNextFrameWhileItLives)
{
    // Far above the level 5 that function 402 needs, so the banner starts open.
    pushRoleLevel(99);
    TestFunction* tasks = addFunction(402, Kind::None);
    ZRN_NodeBannerEntrance* banner = ZRN_NodeBannerEntrance::create(tasks);
    ASSERT_NE(banner, nullptr);
    m_pScene->addChild(banner);
    EXPECT_TRUE(banner->isEnabled());
    banner->onEnterClicked(nullptr);
    EXPECT_NE(currentFunction(), 402);
    runFrames(2);
    EXPECT_EQ(currentFunction(), 402);

    ZRN_NodeBannerEntrance* doomed = ZRN_NodeBannerEntrance::create(addFunction(404, Kind::None));
    ASSERT_NE(doomed, nullptr);
    m_pScene->addChild(doomed);
    doomed->onEnterClicked(nullptr);
    // The entry is already pending when the banner leaves the scene. The current function staying
    // at 402 instead of turning to 404 shows that it was dropped.
    doomed->removeFromParent();
    runFrames(3);
    EXPECT_EQ(currentFunction(), 402);
}

TEST_F(HomeFixture, ClosedBannersAreDisabled)
{
    pushRoleLevel(2);
    TestFunction* tasks = addFunction(402, Kind::None); // need level 5
    ZRN_NodeBannerEntrance* station = ZRN_NodeBannerEntrance::create(tasks);
    ZRN_FunctionBannerEntrance* hall = ZRN_FunctionBannerEntrance::create(tasks);
    ASSERT_NE(station, nullptr);
    ASSERT_NE(hall, nullptr);
    m_pScene->addChild(station);
    m_pScene->addChild(hall);
    EXPECT_FALSE(station->isEnabled());
    EXPECT_FALSE(station->getMenuItem()->isEnabled());
    // Calls the handler past the disabled menu item, so that its own refusal is tested as well.
    station->onEnterClicked(nullptr);
    EXPECT_FALSE(hall->getMenuBanner()->isEnabled());
    auto* level = dynamic_cast<engine::Label*>(findByName(hall, "enable_level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "5级开启");
    EXPECT_TRUE(findByName(hall, "enable")->isVisible());
    runFrames(2);
    EXPECT_NE(currentFunction(), 402);
}

using ArenaBannerTest = ServerFixture;

// The arena banner enters only once its own list request is answered.
TEST_F(ArenaBannerTest, EntersTheArenaAfterTheList)
{
    pushRoleLevel(99);
    // A controller already registered for this type has to go first, so that the query below finds
    // the test's arena.
    ZRN_FunctionManager::getInstance()->deleteFunction(ZRN_FunctionPvp::kFunctionType);
    ASSERT_TRUE(ZRN_FunctionManager::getInstance()->pushFunction(new TestArena()));
    ZRN_FunctionBannerEntrance* banner = ZRN_FunctionBannerEntrance::create(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionPvp::kFunctionType));
    ASSERT_NE(banner, nullptr);
    m_pScene->addChild(banner);
    int clicks = 0;
    banner->setClickCallback([&clicks](ZRN_FunctionBannerEntrance*) { ++clicks; });

    // A list asked for elsewhere does not lead in.
    ASSERT_TRUE(m_server.push(zrntest::BodyWriter().frame(ZRN_FunctionPvp::kPvpListReply)));
    // Ten frames give the unasked reply time to arrive, so a wrong entry would show.
    runFrames(10);
    EXPECT_NE(currentFunction(), ZRN_FunctionPvp::kFunctionType);

    banner->onEnterClicked(nullptr);
    EXPECT_EQ(clicks, 1);
    // The loading overlay sits directly on the scene for as long as the reply is awaited, and must
    // be gone after the entry.
    EXPECT_NE(m_pScene->getChildByTag(ZRN_ResWindow::kLoadingTag), nullptr);
    // The reply is held back until the server has seen the request, so it answers the click and
    // does not run ahead of it.
    ASSERT_TRUE(m_server.waitForFrames(ZRN_FunctionPvp::kPvpListRequest, 2, 3000ms));
    ASSERT_TRUE(push(zrntest::BodyWriter().frame(ZRN_FunctionPvp::kPvpListReply),
                     [this] { return currentFunction() == ZRN_FunctionPvp::kFunctionType; }));
    EXPECT_EQ(m_pScene->getChildByTag(ZRN_ResWindow::kLoadingTag), nullptr);
}
} // namespace

namespace
{
TEST_F(HomeFixture, BannerSizesComeFromTheirLayouts)
{
    // Both sizes are asked of the class, with no banner created first.
    EXPECT_EQ(ZRN_NodeBannerEntrance::getNodeSize(), engine::Size(560, 150));
    EXPECT_EQ(ZRN_FunctionBannerEntrance::getNodeSize(), engine::Size(600, 170));
}
} // namespace
