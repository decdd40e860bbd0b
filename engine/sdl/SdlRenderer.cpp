#include "sdl/SdlRenderer.h"

#include "base/Log.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "sdl/CanvasSink.h"
#include "sdl/FrameClipping.h"
#include "sdl/NodePainter.h"
#include "sdl/PaintContext.h"

#include <cmath>

namespace engine {

std::string SdlRenderer::defaultFontPath()
{
    return ZRN_DEFAULT_FONT;
}

SdlRenderer::SdlRenderer(const std::string& defaultFont)
    : m_text(defaultFont)
{
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::beginFrame()
{
    Renderer::beginFrame();
    m_list.clear();
}

void SdlRenderer::drawNode(Node* node, const Mat4& transform)
{
    Renderer::drawNode(node, transform);
    if (m_drawing)
        m_list.add(node, transform);
}

void SdlRenderer::drawTree(Node* root)
{
    const bool drawing = m_drawing;
    m_drawing = true;
    beginFrame();
    if (root)
        root->visit(this, Mat4::identity());
    endFrame();
    m_drawing = drawing;
}

Mat4 SdlRenderer::worldToCanvas()
{
    // The frame-to-world mapping is affine with a flipped y: take it from two frame points.
    const Director* director = Director::getInstance();
    const Vec2 o = director->convertFramePointToGL(Vec2(0, 0));
    const Vec2 p = director->convertFramePointToGL(Vec2(1, 1));
    const float dx = p.x - o.x, dy = p.y - o.y;
    if (dx == 0.f || dy == 0.f)
        return Mat4::identity();
    return Mat4::scaling(1.f / dx, 1.f / dy) * Mat4::translation(-o.x, -o.y);
}

bool SdlRenderer::prepareCanvas()
{
    const Size frame = Director::getInstance()->getFrameSize();
    const int w = static_cast<int>(std::lround(frame.width)), h = static_cast<int>(std::lround(frame.height));
    if (!m_canvas || m_canvas->width() != w || m_canvas->height() != h) {
        std::string error;
        m_canvas = SdlImage::create(w, h, error);
        if (!m_canvas) {
            log(LogLevel::Error, "sdl renderer: no canvas of " + std::to_string(w) + "x" + std::to_string(h) + ": " + error);
            return false;
        }
    }
    m_canvas->fill(m_clearColor);
    return true;
}

void SdlRenderer::endFrame()
{
    Renderer::endFrame();
    if (!m_drawing || !prepareCanvas())
        return;
    m_list.finish();
    const Mat4 toCanvas = worldToCanvas();
    FrameClipping clipping(m_list, toCanvas, m_canvas->width(), m_canvas->height(), m_textures, m_text);
    for (const FrameDrawList::Item* item : m_list.shown()) {
        CanvasSink sink(*m_canvas, clipping.maskFor(*item->node));
        NodePainter::paint(*item->node, PaintContext(toCanvas * item->world, sink, m_textures, m_text));
    }
    m_list.clear();
    m_placeholdersInLastFrame = m_textures.placeholders();
    m_textures.endFrame();
    m_text.endFrame();
    ++m_drawnFrames;
}

} // namespace engine
