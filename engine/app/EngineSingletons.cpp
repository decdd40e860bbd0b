/*
 * Tears down the engine's shared services one by one, then empties the current autorelease pool.
 */
#include "app/EngineSingletons.h"

#include "audio/AudioEngine.h"
#include "base/AutoreleasePool.h"
#include "network/HttpClient.h"
#include "platform/FileUtils.h"
#include "platform/Settings.h"
#include "scene/Director.h"
#include "ui/UiSingletons.h"

namespace engine {

void destroyEngineSingletons()
{
    HttpClient::destroyInstance();
    AudioEngine::destroyInstance();
    UiSingletons::destroyAll();
    Director::destroyInstance();
    Settings::destroyInstance();
    FileUtils::destroyInstance();
    // Comes last so that objects the teardown above leaves in the pool are released too.
    AutoreleasePool::current()->clear();
}

}  // namespace engine
