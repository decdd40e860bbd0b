#pragma once

#include "base/Mat4.h"
#include "base/Rect.h"
#include "sdl/DrawVertex.h"

#include <cstddef>

namespace engine {

class RenderSink;
class SdlTexture;
class TextStore;
class TextureStore;

// What a painter needs for one node: the transform from the node's space to canvas pixels,
// where the shapes go, and the texture stores. Painters give positions in node space.
class PaintContext {
public:
    PaintContext(const Mat4& nodeToCanvas, RenderSink& sink, TextureStore& textures, TextStore& text);

    const Mat4& transform() const { return m_transform; }
    // Canvas pixels per node point along the node's y axis (text is rasterised at this scale).
    float pixelScale() const;
    TextureStore& textures() const { return m_textures; }
    TextStore& text() const { return m_text; }
    RenderSink& sink() const { return m_sink; }

    // A quad by its corners bl, br, tl, tr.
    void quad(const DrawVertex& bl, const DrawVertex& br, const DrawVertex& tl, const DrawVertex& tr,
              const SdlTexture* texture, BlendMode blend) const;
    // A rectangle of one colour.
    void rect(const Rect& r, const Color4B& color, BlendMode blend = BlendMode::Normal) const;
    // A rectangle showing a whole texture (or the part u0..u1, v0..v1 of it).
    void image(const Rect& r, const SdlTexture& texture, const Color4B& tint, BlendMode blend = BlendMode::Normal,
               float u0 = 0.f, float v0 = 0.f, float u1 = 1.f, float v1 = 1.f) const;
    // A convex polygon as a fan around its first point.
    void fan(const DrawVertex* points, std::size_t count, const SdlTexture* texture, BlendMode blend) const;
    // A band of `width` points centred on the segment from a to b.
    void band(const Vec2& a, const Vec2& b, float width, const Color4B& color) const;

    static DrawVertex vertex(const Vec2& p, const Color4B& color, float u = 0.f, float v = 0.f);

private:
    DrawVertex toCanvas(const DrawVertex& v) const;

    Mat4 m_transform;
    RenderSink& m_sink;
    TextureStore& m_textures;
    TextStore& m_text;
};

} // namespace engine
