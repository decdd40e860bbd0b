#include "TestFunction.h"

#include "framework/windows/ZRN_Window.h"

ZRN_Window* TestFunction::createMainWindow(void* data)
{
    m_pLastData = data;
    if (m_windowHook)
        m_windowHook();
    return m_bMakesWindow ? ZRN_Window::create() : nullptr;
}

engine::Node* TestFunction::createEntrance()
{
    return m_entranceFactory ? m_entranceFactory() : nullptr;
}
