#include "platform/Application.h"

namespace engine {

namespace {
Application* s_current = nullptr;
} // namespace

Application* Application::getInstance()
{
    return s_current;
}

Application::Application()
{
    s_current = this;
}

Application::~Application()
{
    if (s_current == this)
        s_current = nullptr;
}

} // namespace engine
