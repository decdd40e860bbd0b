#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class ZRN_ResWindow;

// Every window class of the game, each built against its shipped layout by the sweep test.
// A new window class adds one line to windowRegistry() (or, when it has no layout of its
// own, to windowsWithoutLayout() with the reason); the sweep fails for a class on neither.
struct WindowRegistryEntry {
    std::string className;
    // Builds the window (autoreleased) the way the game does; null when it cannot be built.
    std::function<ZRN_ResWindow*()> create;
    // Destroys the game singletons the window made, once the window itself is gone.
    std::function<void()> cleanup = nullptr;
    // What a window that draws nothing on its own waits for (a push, its owner's animation);
    // the gallery's empty-screen check passes it over.
    const char* blankUntil = nullptr;
};

const std::vector<WindowRegistryEntry>& windowRegistry();

// Classes derived from ZRN_ResWindow that are bases without a layout, with the reason.
const std::map<std::string, std::string>& windowsWithoutLayout();
