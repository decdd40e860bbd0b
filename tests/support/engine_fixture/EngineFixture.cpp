/*
 * Gives each test fresh engine singletons and a temporary directory, and steps the director by
 * hand through runFrames and runUntil. SetUp clears old singletons before it counts the living
 * Refs, and TearDown destroys the new ones before it compares with that count; the leak check
 * depends on this order. Touch and key helpers deliver their input at once, between frames.
 */
#include "EngineFixture.h"

#include "app/EngineSingletons.h"
#include "base/AutoreleasePool.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "events/EventDispatcher.h"
#include "events/EventKeyboard.h"
#include "events/TouchInput.h"
#include "platform/FileUtils.h"
#include "platform/Settings.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace engine;

EngineFixture::EngineFixture() = default;
EngineFixture::~EngineFixture() = default;

void EngineFixture::SetUp()
{
    destroyEngineSingletons();
    m_liveAtStart = Ref::liveCount();

    std::string pattern = (std::filesystem::temp_directory_path() / "zrn-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer ending
    // in a null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    m_writablePath = std::string(name.data()) + "/";

    FileUtils::getInstance()->setWritablePath(m_writablePath);
    Director::getInstance()->setFrameSize(frameSize());
    randomSeed(1);
}

void EngineFixture::TearDown()
{
    // The game's singletons and the touch input go first, while the engine's are still there.
    destroyExtraSingletons();
    m_touchInput.reset();
    destroyEngineSingletons();
    // With an error code remove_all reports a failure without throwing, so the leak check below
    // still runs.
    std::error_code ec;
    std::filesystem::remove_all(m_writablePath, ec);
    EXPECT_EQ(Ref::liveCount(), m_liveAtStart) << "objects created by the test are still alive";
}

Director* EngineFixture::director() const
{
    return Director::getInstance();
}

Scene* EngineFixture::runScene(Scene* scene)
{
    if (!scene)
        scene = Scene::create();
    if (director()->getRunningScene())
        director()->replaceScene(scene);
    else
        director()->runWithScene(scene);
    runFrames(1);
    return scene;
}

void EngineFixture::runFrames(int frames, float dt)
{
    for (int i = 0; i < frames; ++i)
        director()->mainLoop(dt);
}

void EngineFixture::runFor(float seconds, float dt)
{
    // Float division can land just above a whole number. The small allowance keeps one second at
    // 1/60 to 60 frames instead of 61, while 30.6 frames still round up to 31.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    runFrames(frames, dt);
}

bool EngineFixture::runUntil(const std::function<bool()>& predicate, int maxFrames, float dt)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        director()->mainLoop(dt);
    }
    // Checked once more, so a condition met by the last frame counts.
    return predicate();
}

TouchInput& EngineFixture::touchInput()
{
    // Made on first use and then kept, so that the began, moved and ended calls of a finger reach
    // the same object.
    if (!m_touchInput)
        m_touchInput = std::make_unique<TouchInput>();
    return *m_touchInput;
}

void EngineFixture::touchBegan(const Vec2& point, int id)
{
    touchInput().began(id, point);
}

void EngineFixture::touchMoved(const Vec2& point, int id)
{
    touchInput().moved(id, point);
}

void EngineFixture::touchEnded(const Vec2& point, int id)
{
    touchInput().ended(id, point);
}

void EngineFixture::touchCancelled(int id)
{
    touchInput().cancelled(id);
}

void EngineFixture::tap(const Vec2& point, int id)
{
    touchBegan(point, id);
    touchEnded(point, id);
}

void EngineFixture::keyDown(EventKeyboard::KeyCode key)
{
    director()->getEventDispatcher()->dispatchEvent(EventKeyboard::create(key, true));
}

void EngineFixture::keyUp(EventKeyboard::KeyCode key)
{
    director()->getEventDispatcher()->dispatchEvent(EventKeyboard::create(key, false));
}

void EngineFixture::pressKey(EventKeyboard::KeyCode key)
{
    keyDown(key);
    keyUp(key);
}
