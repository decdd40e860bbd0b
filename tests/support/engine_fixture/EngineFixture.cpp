#include "EngineFixture.h"

#include "base/AutoreleasePool.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

void destroyEngineSingletons()
{
    Director::destroyInstance();
    FileUtils::destroyInstance();
    AutoreleasePool::current()->clear();
}

} // namespace

void EngineFixture::SetUp()
{
    destroyEngineSingletons();
    m_liveAtStart = Ref::liveCount();

    std::string pattern = (std::filesystem::temp_directory_path() / "zrn-test-XXXXXX").string();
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
    destroyExtraSingletons();
    destroyEngineSingletons();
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
    return predicate();
}
