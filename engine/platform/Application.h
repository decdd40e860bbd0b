#pragma once

#include <map>
#include <string>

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

    // Values the shell hands the game before the launch (the addresses of outside services,
    // for example); a key set twice keeps the last value.
    void setLaunchValue(const std::string& key, const std::string& value) { m_launchValues[key] = value; }
    // The value the shell gave for `key`, or `fallback`.
    std::string getLaunchValue(const std::string& key, const std::string& fallback) const;

private:
    std::map<std::string, std::string> m_launchValues;
};

} // namespace engine
