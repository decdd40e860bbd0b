/*
 * Brings the game up once and then reacts to the switches between background and foreground.
 * Start-up goes from the view and the frame settings to the file paths, the shared services and
 * the engine's hooks, and shows the first scene only after these are in place. Each switch handles
 * the animation, the system audio and a time stamp in NSGameStatus, in that order.
 */
#include "framework/app/AppDelegate.h"

#include "account/ZRN_LoginBackground.h"
#include "account/ZRN_RoleCreateLayerMain.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_UnitySdk.h"
#include "account/ZRN_UpdateSystem.h"
#include "battle/ZRN_BattleDemoFight.h"
#include "framework/app/BuildSettings.h"
#include "framework/app/NSCodeDebug.h"
#include "framework/app/NSGameStatus.h"
#include "framework/app/ZRN_CrashReporter.h"
#include "framework/app/ZRN_GameEventBoard.h"
#include "framework/tables/ZRN_Singleton.h"
#include "items/ZRN_ItemIconSource.h"
#include "partners/ZRN_PartnerIconSource.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "partners/ZRN_PartnerOwnedIconSource.h"
#include "player/ZRN_ClickSound.h"
#include "player/ZRN_SoundEffectPlayer.h"
#include "player/ZRN_SystemAudio.h"
#include "player/ZRN_TutorialLayerMain.h"
#include "player/ZRN_TutorialSystem.h"

#include "base/Random.h"
#include "events/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <ctime>
#include <string>

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

void AppDelegate::initGLContextAttrs()
{
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8});
}

float AppDelegate::designWidthFor(const engine::Size& frame)
{
    // A frame of 768 by 1024 has the ratio 0.75 and gets 768; one of 640 by 1136 has about 0.56
    // and gets 640. The height is tested first, so a height of 0 gives 640 without a division.
    return frame.height > 0.f && frame.width / frame.height > 0.74f ? 768.f : 640.f;
}

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    // A view that is already set is kept; the director gets a new one only when it has none.
    if (!director->getOpenGLView())
        director->setOpenGLView(engine::GLView::create("HelloCpp"));
    engine::GLView* view = director->getOpenGLView();

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    // The seed counts whole seconds, so two starts within the same second get the same one.
    engine::randomSeed(static_cast<uint32_t>(std::time(nullptr)));
    // Before anything writes: what a kill left of an atomic write (a saved login's or private
    // chat's temporary copy among them) goes.
    engine::FileUtils::getInstance()->removeInterruptedWrites(engine::FileUtils::getInstance()->getWritablePath());
    engine::FileUtils::getInstance()->addSearchPath("texture/");
    view->setDesignResolutionSize(designWidthFor(view->getFrameSize()), kDesignHeight,
                                  engine::ResolutionPolicy::FixedWidth);

    ZRN_UpdateSystem::getInstance()->init();
    NSGameStatus::initialize();
    ZRN_PartnerIconSource::installShared();
    ZRN_TeamLayerCompare::installShared();
    ZRN_PartnerOwnedIconSource::installShared();
    ZRN_ItemIconSource::installShared();
    ZRN_SoundEffectPlayer::installShared();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->load();
    // The guide's role-creation step shows this scene.
    ZRN_TutorialLayerMain::setRoleCreateScene([] { return ZRN_RoleCreateLayerMain::scene(); });
    // Only functions are handed over in these two calls: no scene is built and no fight is played
    // until they are called.
    ZRN_TutorialSystem::setDemoFightPlayer([](ZRN_MsgBuffer* record) { ZRN_BattleDemoFight::play(record); });

    // Both hooks have to be set before runWithScene(), or the first scene could appear without
    // them.
    director->setSceneChangeHook(onNewScene);
    director->getEventDispatcher()->setClickHook(playClickSound);
    director->runWithScene(NSCodeDebug::getIsDebug() ? NSCodeDebug::scene() : ZRN_LoginBackground::scene());

    ZRN_CrashReporter::start(BuildSettings::kCrashReporterKey,
                             std::to_string(ZRN_SdkManager::getSdkInstance()->getSdkSrcType()));
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->onEnterBackground();
    // Together with the stamp taken on return this gives the time spent away, in seconds of the
    // wall clock, which jumps when the device's clock is changed.
    NSGameStatus::gEnterBackgroundTimeStamp = std::time(nullptr);
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->onEnterForeground();
    NSGameStatus::gEnterForgroundTimeStamp = std::time(nullptr);
}
