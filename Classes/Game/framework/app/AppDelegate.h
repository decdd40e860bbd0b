#ifndef ZRN_FRAMEWORK_APPDELEGATE_H
#define ZRN_FRAMEWORK_APPDELEGATE_H

#include "platform/Application.h"

#include "base/Types.h"

// The game's application: start-up, background and foreground. Made by the library's entry
// and kept for the process. Main thread.
class AppDelegate : public engine::Application
{
public:
    static constexpr float kDesignHeight = 1136.f;

    AppDelegate();
    ~AppDelegate() override;

    // Red, green, blue and alpha of 8 bits, a 24-bit depth and an 8-bit stencil buffer.
    void initGLContextAttrs() override;
    // The view, the frame interval, the random seed, the search path, the update system, the
    // game status, the sound table, the engine's two hooks, the first scene and the crash
    // reporter. Always true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // 768 points when the frame is wider than 0.74 of its height, else 640.
    static float designWidthFor(const engine::Size& frame);
};

#endif
