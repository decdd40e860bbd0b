#pragma once

#include <memory>

#include "base/RefPtr.h"
#include "scene/Node.h"
#include "sprites/Sprite.h"
#include "textures/Texture.h"
#include "ui/RecordingRenderer.h"

namespace engine {

// An off-screen texture that nodes are drawn into between begin and end, shown by its sprite
// (a child, flipped vertically). Headless: clears and drawn nodes are counted and recorded.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    bool initWithSize(int width, int height, PixelFormat format);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    void clear(float r, float g, float b, float a);
    bool isDrawing() const { return m_drawing; }
    // Draws a node (and its children) into the texture; only between begin and end.
    void render(Node* node);
    // The renderer nodes draw into while the texture is being drawn.
    RecordingRenderer* getRenderer() const { return m_renderer.get(); }

    Sprite* getSprite() const { return m_sprite.get(); }
    Texture* getTexture() const { return m_texture.get(); }
    const Color4F& getClearColor() const { return m_clearColor; }
    unsigned getClearCount() const { return m_clears; }
    size_t getDrawnNodeCount() const { return m_drawnNodes; }

protected:
    RenderTexture() = default;

    RefPtr<Texture> m_texture;
    RefPtr<Sprite> m_sprite;
    std::unique_ptr<RecordingRenderer> m_renderer;
    Color4F m_clearColor = Color4F(0, 0, 0, 0);
    bool m_drawing = false;
    unsigned m_clears = 0;
    size_t m_drawnNodes = 0;
};

}  // namespace engine
