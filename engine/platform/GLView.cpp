/*
 * Forwards sizes to the director, so a view holds just its name, and keeps the context attributes
 * in one static value independent of any view: the defaults stand until set, and a later call
 * replaces the whole set.
 */
#include "platform/GLView.h"

#include "scene/Director.h"

namespace engine {

namespace {
GLContextAttrs s_contextAttrs;
} // namespace

GLView* GLView::create(const std::string& viewName)
{
    auto* view = new GLView(viewName);
    view->autorelease();
    return view;
}

Size GLView::getFrameSize() const
{
    return Director::getInstance()->getFrameSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    Director::getInstance()->setDesignResolutionSize(width, height, policy);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    s_contextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs()
{
    return s_contextAttrs;
}

} // namespace engine
