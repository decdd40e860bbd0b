/*
 * Connects the host to a game library that may or may not have an entry. load() comes first, since
 * the library's entry creates the application that the other calls look up; without one they do
 * nothing or answer false.
 */
#include "GameEntry.h"

#include "platform/Application.h"

#include <jni.h>

// Defined by the game library once it has its entry; null until then.
#pragma weak JNI_OnLoad

using engine::Application;

bool GameEntry::hasEntry()
{
    // A weak symbol that nothing defines has a null address, so the address is tested and nothing
    // is called.
    return &JNI_OnLoad != nullptr;
}

bool GameEntry::load()
{
    // A second load() skips the entry and answers again from whether an application exists.
    static bool loaded = false;
    if (!loaded && hasEntry()) {
        loaded = true;
        JNI_OnLoad(nullptr, nullptr);
        if (Application* app = Application::getInstance())
            app->initGLContextAttrs();
    }
    return Application::getInstance() != nullptr;
}

void GameEntry::setServiceAddresses(const std::string& account, const std::string& update)
{
    Application* app = Application::getInstance();
    if (!app)
        return;
    // The keys the game reads its service addresses under.
    if (!account.empty())
        app->setLaunchValue("account_service_url", account);
    if (!update.empty())
        app->setLaunchValue("update_service_url", update);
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
