#pragma once

namespace engine {

// The application class: the game derives its delegate from it, and the platform glue (the
// Android shell, or a host program) calls the delegate through getInstance(). One instance at
// a time; it registers itself when constructed and unregisters when destroyed.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application, or null.
    static Application* getInstance();

    // Before the window exists: the drawing-context attributes (GLView::setGLContextAttrs).
    virtual void initGLContextAttrs() { }
    // Once, when the application has launched; false aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
