/*
 * Looks up the account and update service addresses afresh at each call, preferring a launch value
 * over the one in the build settings.
 */
#include "framework/app/ZRN_ServiceAddresses.h"

#include "framework/app/BuildSettings.h"
#include "platform/Application.h"

namespace {
std::string launchValue(const char* key, const char* builtIn)
{
    const engine::Application* app = engine::Application::getInstance();
    // Without an application object there are no launch values to ask, so the built-in address is
    // returned directly.
    return app ? app->getLaunchValue(key, builtIn) : builtIn;
}
} // namespace

std::string ZRN_ServiceAddresses::accountService()
{
    return launchValue(kAccountServiceKey, BuildSettings::kAccountServiceUrl);
}

std::string ZRN_ServiceAddresses::updateService()
{
    return launchValue(kUpdateServiceKey, BuildSettings::kUpdateServiceUrl);
}
