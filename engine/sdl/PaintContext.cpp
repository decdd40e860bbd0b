/*
 * Turns shapes given in node space into canvas vertices and passes them to the render sink. rect,
 * image and band work out four corners and go through quad, while fan transforms its own points.
 * Each position must pass through toCanvas just once, so callers hand over vertices still in node
 * space.
 */
#include "sdl/PaintContext.h"

#include "sdl/RenderSink.h"

#include <cmath>

namespace engine {

PaintContext::PaintContext(const Mat4& nodeToCanvas, RenderSink& sink, TextureStore& textures, TextStore& text)
    : m_transform(nodeToCanvas), m_sink(sink), m_textures(textures), m_text(text)
{
}

// The length of the node's unit y vector after the transform, so turning or flipping the node
// leaves it unchanged. Entries 0 and -2 give 2, and 3 and 4 give 5.
float PaintContext::pixelScale() const
{
    const float x = m_transform.get(0, 1), y = m_transform.get(1, 1);
    return std::sqrt(x * x + y * y);
}

DrawVertex PaintContext::vertex(const Vec2& p, const Color4B& color, float u, float v)
{
    DrawVertex out;
    out.x = p.x;
    out.y = p.y;
    out.color = color;
    out.u = u;
    out.v = v;
    return out;
}

// Only the position changes; colour and texture coordinates are carried over.
DrawVertex PaintContext::toCanvas(const DrawVertex& v) const
{
    DrawVertex out = v;
    const Vec2 p = m_transform.transformPoint(Vec2(v.x, v.y));
    out.x = p.x;
    out.y = p.y;
    return out;
}

void PaintContext::quad(const DrawVertex& bl, const DrawVertex& br, const DrawVertex& tl, const DrawVertex& tr,
                        const SdlTexture* texture, BlendMode blend) const
{
    m_sink.quad(toCanvas(bl), toCanvas(br), toCanvas(tl), toCanvas(tr), texture, blend);
}

void PaintContext::rect(const Rect& r, const Color4B& color, BlendMode blend) const
{
    const float x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    quad(vertex(Vec2(x0, y0), color), vertex(Vec2(x1, y0), color), vertex(Vec2(x0, y1), color),
         vertex(Vec2(x1, y1), color), nullptr, blend);
}

void PaintContext::image(const Rect& r, const SdlTexture& texture, const Color4B& tint, BlendMode blend, float u0,
                         float v0, float u1, float v1) const
{
    const float x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    // Node space has y up, textures have their first row at the top.
    quad(vertex(Vec2(x0, y0), tint, u0, v1), vertex(Vec2(x1, y0), tint, u1, v1), vertex(Vec2(x0, y1), tint, u0, v0),
         vertex(Vec2(x1, y1), tint, u1, v0), &texture, blend);
}

void PaintContext::fan(const DrawVertex* points, std::size_t count, const SdlTexture* texture, BlendMode blend) const
{
    // Fewer than three points enclose no area, and the code below reads the first two
    // unconditionally.
    if (count < 3)
        return;
    if (count == 4 && !texture) {
        const DrawVertex corners[4] = {toCanvas(points[0]), toCanvas(points[1]), toCanvas(points[2]),
                                       toCanvas(points[3])};
        // The sink may take an untextured four-point shape as a direct fill. When it declines, the
        // same points go on as two triangles.
        if (m_sink.fillUpright(corners, blend))
            return;
    }
    // The sink's buffer is reused between calls, so it must be emptied first. Five points become
    // the triangles 0-1-2, 0-2-3 and 0-3-4, nine vertices in all.
    std::vector<DrawVertex>& triangles = m_sink.scratch();
    triangles.clear();
    const DrawVertex hub = toCanvas(points[0]);
    DrawVertex prev = toCanvas(points[1]);
    for (std::size_t i = 2; i < count; ++i) {
        const DrawVertex next = toCanvas(points[i]);
        triangles.push_back(hub);
        triangles.push_back(prev);
        triangles.push_back(next);
        prev = next;
    }
    m_sink.triangles(triangles.data(), triangles.size(), texture, blend);
}

void PaintContext::band(const Vec2& a, const Vec2& b, float width, const Color4B& color) const
{
    const Vec2 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A segment without length has no direction, and dividing by len would fail.
    if (len <= 0.f || width <= 0.f)
        return;
    // The segment's normal, half the width long. From (0, 0) to (10, 0) with width 2 it is (0, 1),
    // so the band covers y -1..1 and ends exactly at a and b.
    const Vec2 n(-d.y / len * width / 2.f, d.x / len * width / 2.f);
    quad(vertex(a - n, color), vertex(b - n, color), vertex(a + n, color), vertex(b + n, color), nullptr,
         BlendMode::Normal);
}

} // namespace engine
