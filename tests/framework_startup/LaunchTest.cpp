/*
 * Runs the application's own start-up code on the test engine and checks the state it leaves:
 * view, design size, search paths, time stamps, start scene and audio. A test that needs the
 * running game calls applicationDidFinishLaunching first and then runs frames, because the start
 * scene does its work in them. Effects outside the engine are read from recorders: the update
 * service's checks, the guide's clicks and the audio backend's calls. The library entry test
 * stands apart from the fixture and goes in through JNI_OnLoad.
 */
#include "StartupFixture.h"

#include "RealTimeWait.h"

#include "account/ZRN_LoginBackground.h"
#include "account/ZRN_UpdateSystem.h"
#include "framework/app/AppDelegate.h"
#include "framework/app/NSCodeDebug.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/app/NSGameStatus.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_SystemAudio.h"

#include "audio/AudioEngine.h"
#include "audio/HeadlessAudioBackend.h"
#include "base/LogCapture.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemLabel.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <ctime>

using namespace engine;

namespace
{

class LaunchTest : public StartupFixture
{
protected:
    AppDelegate m_app;
};

TEST_F(LaunchTest, TheDesignWidthFollowsTheFramesRatio)
{
    struct Case
    {
        float width, height, design;
    };
    // The limit is a width-to-height ratio of 0.74, which itself still counts as narrow: 740 /
    // 1000 gives 640, while 741 / 1000 gives 768. A landscape frame lands on the wide side too, as
    // 1136 / 640 is 1.775.
    const Case cases[] = {
        {768, 1024, 768},  // 0.75
        {640, 1136, 640},  // about 0.563
        {740, 1000, 640},  // exactly 0.74
        {741, 1000, 768},
        {1536, 2048, 768},
        {1080, 1920, 640},
        {1136, 640, 768},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_FLOAT_EQ(AppDelegate::designWidthFor(Size(c.width, c.height)), c.design);
    }
}

TEST_F(LaunchTest, LaunchSetsUpTheEngineAndRunsTheStartScene)
{
    // The values set here differ from those the launch has to leave, so a skipped step shows up
    // below: 0.5 against 1/60 of a second, stats on against off, stamps 5 and 6 against 0. The
    // frame's ratio of 0.75 selects the design width of 768.
    director()->setFrameSize(Size(768.f, 1024.f));
    director()->setAnimationInterval(0.5);
    director()->setDisplayStats(true);
    NSGameStatus::gEnterBackgroundTimeStamp = 5;
    NSGameStatus::gEnterForgroundTimeStamp = 6;

    ASSERT_TRUE(m_app.applicationDidFinishLaunching());
    ASSERT_NE(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getOpenGLView()->getViewName(), "HelloCpp");
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FLOAT_EQ(director()->getWinSize().width, 768.f);
    EXPECT_EQ(director()->getResolutionPolicy(), ResolutionPolicy::FixedWidth);
    const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), std::string(ZRN_RESOURCES_DIR) + "/texture/"), paths.end());
    EXPECT_EQ(ZRN_UpdateSystem::getInstance()->getResourceVersion(), "1") << "the update system read its file";
    EXPECT_EQ(NSGameStatus::gEnterBackgroundTimeStamp, 0);
    EXPECT_EQ(NSGameStatus::gEnterForgroundTimeStamp, 0);
    EXPECT_FALSE(ZRN_Singleton<ZRN_SystemAudio>::getInstance()->getAudioFile(0).empty()) << "the sound table";

    runFrames(1);
    Scene* scene = director()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<ZRN_LoginBackground*>(scene->getChildByTag(ZRN_LoginBackground::kWindowTag)), nullptr);
    // The start window checks for updates a frame later.
    ASSERT_TRUE(zrntest::pumpFramesUntil([this] { return !m_service.checks().empty(); }));

    // The click hook: a press plays the click and reaches the guide.
    auto* item = MenuItemLabel::create(Label::createWithSystemFont("go", "", 20));
    item->setTag(10007);
    scene->addChild(Menu::createWithItems({item}));
    auto* backend = static_cast<HeadlessAudioBackend*>(AudioEngine::getInstance()->getBackend());
    // Forgets the calls made since the launch, so that the last one found below belongs to the
    // click.
    backend->clearCalls();
    item->activate();
    EXPECT_EQ(m_guide.clicks, std::vector<int>{10007});
    // Stops the test when no sound was played, because back() on an empty list is undefined
    // behaviour.
    ASSERT_FALSE(backend->calls().empty());
    EXPECT_EQ(backend->calls().back().op, "playEffect");
    EXPECT_FLOAT_EQ(backend->calls().back().gain, 0.7f);
}

TEST_F(LaunchTest, TheContextAttributesAndAViewTheHostMadeAreKept)
{
    m_app.initGLContextAttrs();
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);

    // Set before the launch, which makes a view named HelloCpp when it finds none. The name read
    // back below tells which of the two is in use.
    director()->setOpenGLView(GLView::create("host window"));
    ASSERT_TRUE(m_app.applicationDidFinishLaunching());
    EXPECT_EQ(director()->getOpenGLView()->getViewName(), "host window");
    EXPECT_EQ(director()->getWinSize(), Size(640.f, 1136.f));
}

TEST_F(LaunchTest, BackgroundStopsTheFramesAndTheMusicAndForegroundStartsThem)
{
    ASSERT_TRUE(m_app.applicationDidFinishLaunching());
    runFrames(2);
    auto* backend = static_cast<HeadlessAudioBackend*>(AudioEngine::getInstance()->getBackend());
    ASSERT_TRUE(backend->isMusicPlaying()) << "the start scene plays music 0";

    // Taken before the call and compared with "not earlier", since the exact moment of the stamp
    // cannot be known.
    const std::time_t before = std::time(nullptr);
    m_app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_FALSE(backend->isMusicPlaying());
    EXPECT_GE(NSGameStatus::gEnterBackgroundTimeStamp, before);
    EXPECT_EQ(NSGameStatus::gEnterForgroundTimeStamp, 0);
    // The count is the reference for both halves of the test: three frames asked for while stopped
    // must add nothing, and the one asked for after the return must add exactly one, with none of
    // the missed frames made up.
    const unsigned frames = director()->getTotalFrames();
    runFrames(3);
    EXPECT_EQ(director()->getTotalFrames(), frames);

    m_app.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(backend->isMusicPlaying());
    // Both stamps may fall within the same second, so equal values have to pass. The short gap is
    // also why a reconnection is still allowed.
    EXPECT_GE(NSGameStatus::gEnterForgroundTimeStamp, NSGameStatus::gEnterBackgroundTimeStamp);
    EXPECT_TRUE(NSGameStatus::getCanRecontect());
    runFrames(1);
    EXPECT_EQ(director()->getTotalFrames(), frames + 1);
}

TEST_F(LaunchTest, TheDebugSceneIsOffInThisBuildAndLoadsTheTablesAndPlaysItsStory)
{
    EXPECT_FALSE(NSCodeDebug::getIsDebug());
    // The director never runs this scene here, so the test holds its own reference while it looks
    // inside.
    RefPtr<Scene> scene(NSCodeDebug::scene());
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(ZRN_Singleton<ZRN_DataCenter>::getInstance()->getTablesLoaded());
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* story = dynamic_cast<ZRN_LayerStoryPlayer*>(scene->getChildren().at(0));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getNextLine(), 1) << "the story's first line shows";
}

TEST(LibraryEntryTest, TheEntryCreatesTheApplicationOnce)
{
    // The capture has to exist before the first load, or it would miss the line counted below.
    LogCapture log;
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), JNI_VERSION_1_4);
    Application* first = Application::getInstance();
    EXPECT_NE(dynamic_cast<AppDelegate*>(first), nullptr);
    EXPECT_EQ(log.count(LogLevel::Debug, "main: JNI_OnLoad"), 1u);
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), JNI_VERSION_1_4);
    // The second load has to keep the application the first one made, so the pointer itself is
    // compared and not just its type.
    EXPECT_EQ(Application::getInstance(), first);
}

} // namespace
