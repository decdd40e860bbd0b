// zrnhost: the headless host. Starts the director, runs a scene for a number of frames at the
// animation interval, prints one summary line and exits (0 on success).

#include "DemoScene.h"
#include "HostOptions.h"

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "base/RefPtr.h"
#include "platform/FileUtils.h"
#include "platform/Settings.h"
#include "scene/Director.h"
#include "scene/Renderer.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

std::size_t countNodes(const Node* node)
{
    std::size_t n = 1;
    for (const Node* child : node->getChildren())
        n += countNodes(child);
    return n;
}

void shutdown()
{
    Director::destroyInstance();
    Settings::destroyInstance();
    FileUtils::destroyInstance();
    AutoreleasePool::current()->clear();
}

} // namespace

int main(int argc, char** argv)
{
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "zrnhost: %s\n%s", error.c_str(), HostOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    Log::setMinimumLevel(LogLevel::Info);

    FileUtils* files = FileUtils::getInstance();
    if (!files->isDirectoryExist(options.resources))
        logf(LogLevel::Warning, "zrnhost: no resource directory %s", options.resources.c_str());
    files->setDefaultResourceRootPath(options.resources);
    if (!files->createDirectory(options.writable)) {
        std::fprintf(stderr, "zrnhost: cannot create the writable directory %s\n", options.writable.c_str());
        return 1;
    }
    std::error_code ec;
    files->setWritablePath(std::filesystem::absolute(options.writable, ec).string());

    Director* director = Director::getInstance();
    director->setFrameSize(Size(options.frameWidth, options.frameHeight));
    director->setAnimationInterval(1.0 / 60.0);
    RefPtr<DemoScene> scene = DemoScene::create();
    director->runWithScene(scene.get());

    const float dt = static_cast<float>(director->getAnimationInterval());
    int frames = 0;
    while (frames < options.frames && !director->isEnded()) {
        director->mainLoop(dt);
        ++frames;
    }
    std::size_t drawn = director->getRenderer()->getDrawnNodeCount();
    std::printf("zrnhost: ran %d frames (%.2f s) of a scene with %zu nodes; %zu drawn in the last frame; "
                "%d timer calls, %d action turns\n",
                frames, frames * dt, countNodes(scene.get()), drawn, scene->getTimerCalls(), scene->getTurns());
    scene = nullptr;
    shutdown();
    return 0;
}
