#pragma once

namespace engine {

// The application a host runs. The game derives its delegate from it and creates it in the
// library's entry; the host then calls the handlers on the main thread: the drawing-context
// attributes before it makes its window, once when it has launched (window, director and file
// utilities ready), and whenever the program goes to the background and comes back. At most
// one is current: the last one created, until it is destroyed (an older one's destruction
// leaves the current one alone).
class Application {
public:
    // The current application, or null.
    static Application* getInstance();

    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Before the window exists: the attributes asked of the drawing context
    // (GLView::setGLContextAttrs).
    virtual void initGLContextAttrs() {}
    // False when the application cannot run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

protected:
    Application();
};

} // namespace engine
