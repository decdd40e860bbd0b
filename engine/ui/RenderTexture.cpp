/*
 * Draws nodes through a private RecordingRenderer whose frame spans begin to end. Nodes passed to
 * render queue their commands there, and end runs them and adds up the count.
 */
#include "ui/RenderTexture.h"

#include "ui/CreateMacros.h"

#include "base/Log.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    ENGINE_RETURN_CREATED(RenderTexture, initWithSize(width, height, format));
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    m_texture = Texture::createBlank(width, height, format);
    m_sprite = Sprite::createWithTexture(m_texture.get());
    m_sprite->setFlippedY(true);
    addChild(m_sprite.get());
    // begin, render and end use this renderer unchecked, so initWithSize must have succeeded
    // first.
    m_renderer.reset(new RecordingRenderer());
    setContentSize(m_texture->getContentSize());
    return true;
}

void RenderTexture::begin() {
    m_drawing = true;
    m_renderer->beginFrame();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // The colour and count are only recorded; commands already queued stay.
    m_clearColor = Color4F(r, g, b, a);
    ++m_clears;
}

void RenderTexture::render(Node* node) {
    if (!m_drawing) {
        log(LogLevel::Warning, "render texture: render() outside begin()/end() draws nothing");
        return;
    }
    // Starting from the identity leaves out the transforms of the node's parents.
    if (node) node->visit(m_renderer.get(), Mat4::identity());
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_renderer->endFrame();
    // Adds to a total over all passes, which begin does not reset.
    m_drawnNodes += m_renderer->getDrawnNodeCount();
    m_drawing = false;
}

}  // namespace engine
