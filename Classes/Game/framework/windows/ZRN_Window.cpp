/*
 * Moves child windows in and out of the scene tree; both pushes ignore a null window.
 */
#include "framework/windows/ZRN_Window.h"

void ZRN_Window::pushWindow(ZRN_Window* window)
{
    if (window)
        addChild(window);
}

void ZRN_Window::pushWindow(ZRN_Window* window, int z, int tag)
{
    if (window)
        addChild(window, z, tag);
}

void ZRN_Window::popWindow()
{
    removeFromParentAndCleanup(true);
}

void ZRN_Window::popChildWindow(int tag)
{
    removeChildByTag(tag, true);
}

bool ZRN_Window::replaceWindow(ZRN_Window* window)
{
    if (!window || window->getParent())
        return false;
    engine::Node* parent = getParent();
    if (!parent)
        return false;
    parent->addChild(window);
    // swapChildren needs both windows under one parent, so the newcomer is added first and this
    // window leaves last.
    parent->swapChildren(this, window);
    removeFromParentAndCleanup(true);
    return true;
}

void ZRN_Window::removeAllSubWindow()
{
    removeAllChildren();
}
