#pragma once

class ZRN_Window;

// Where function windows go on screen: the main scene's function layer. The main scene made
// last installs itself while it exists; with none installed no function can be entered.
// Main thread only.
class ZRN_FunctionWindowHost
{
public:
    virtual ~ZRN_FunctionWindowHost() = default;

    // Empties the function layer and shows the window there. False for a null window.
    virtual bool replaceFunctionWindow(ZRN_Window* window) = 0;
    // Shows the window above what the function layer holds. False for a null window.
    virtual bool pushFunctionWindow(ZRN_Window* window) = 0;

    static void install(ZRN_FunctionWindowHost* host);
    // Clears the installed host only when it is `host`.
    static void uninstall(ZRN_FunctionWindowHost* host);
    static ZRN_FunctionWindowHost* installed();
};
