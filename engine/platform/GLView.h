#pragma once

#include "base/Ref.h"
#include "base/Types.h"

#include <string>

namespace engine {

enum class ResolutionPolicy;

// Bits the application asks of the drawing context before the window exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The window the engine draws into, as the application sees it. The frame is the director's
// (the host program sets it to its window's size); the design resolution goes to the director.
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);

    const std::string& getViewName() const { return m_viewName; }
    Size getFrameSize() const;
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);

    // Asked for by the application delegate; read by a host that creates a real context.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    explicit GLView(const std::string& viewName) : m_viewName(viewName) { }

    std::string m_viewName;
};

} // namespace engine
