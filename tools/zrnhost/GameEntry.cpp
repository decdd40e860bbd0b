#include "GameEntry.h"

#include "platform/Application.h"

#include <jni.h>

// Defined by the game library once it has its entry; null until then.
#pragma weak JNI_OnLoad

using engine::Application;

bool GameEntry::hasEntry()
{
    return &JNI_OnLoad != nullptr;
}

bool GameEntry::load()
{
    static bool loaded = false;
    if (!loaded && hasEntry()) {
        loaded = true;
        JNI_OnLoad(nullptr, nullptr);
        if (Application* app = Application::getInstance())
            app->initGLContextAttrs();
    }
    return Application::getInstance() != nullptr;
}

bool GameEntry::launch()
{
    Application* app = Application::getInstance();
    return app && app->applicationDidFinishLaunching();
}

void GameEntry::enterBackground()
{
    if (Application* app = Application::getInstance())
        app->applicationDidEnterBackground();
}

void GameEntry::enterForeground()
{
    if (Application* app = Application::getInstance())
        app->applicationWillEnterForeground();
}
