/*
 * Keeps the pointer to the live application and looks up the launch values it was given.
 */
#include "platform/Application.h"

#include "base/Log.h"

namespace engine {

namespace {
Application* s_application = nullptr;
} // namespace

Application::Application()
{
    ENGINE_ASSERT_LOG(!s_application, "a second application replaces the first");
    s_application = this;
}

Application::~Application()
{
    // If a second application has taken over, destroying the first must leave the newer pointer in
    // place.
    if (s_application == this)
        s_application = nullptr;
}

Application* Application::getInstance()
{
    return s_application;
}

std::string Application::getLaunchValue(const std::string& key, const std::string& fallback) const
{
    auto found = m_launchValues.find(key);
    return found == m_launchValues.end() ? fallback : found->second;
}

} // namespace engine
