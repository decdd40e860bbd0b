#ifndef ZRN_FRAMEWORK_ZRN_WINDOW_H
#define ZRN_FRAMEWORK_ZRN_WINDOW_H

#include "scene/Layer.h"

// A layer that manages child windows: push, pop and replace.
class ZRN_Window : public engine::Layer {
public:
    // An empty window (the main scene's layers, a placeholder child window).
    ENGINE_CREATE_FUNC(ZRN_Window)

    // Adds `window` as a child with the default z order and tag.
    virtual void pushWindow(ZRN_Window* window);
    virtual void pushWindow(ZRN_Window* window, int z, int tag);
    // Removes this window from its parent, stopping its actions and schedules.
    virtual void popWindow();
    // Removes the child with `tag`, with clean-up.
    virtual void popChildWindow(int tag);
    // Puts `window` in this window's place in the parent's child order and removes this
    // window. False (and nothing changes) when `window` is null or already has a parent,
    // or when this window has no parent.
    virtual bool replaceWindow(ZRN_Window* window);
    virtual void removeAllSubWindow();

protected:
    ZRN_Window() = default;
};

#endif
