#include "sdl/CanvasSink.h"

#include "sdl/ClipMask.h"
#include "sdl/Rasterizer.h"

namespace engine {

CanvasSink::CanvasSink(SdlImage& canvas, const ClipMask* mask)
    : m_canvas(canvas), m_mask(mask)
{
}

void CanvasSink::drawTriangles(const DrawVertex* v, std::size_t count, const TextureView* texture, BlendMode blend)
{
    PixelRect bounds{0, 0, m_canvas.width(), m_canvas.height()};
    if (m_mask)
        bounds = bounds.intersect(m_mask->bounds());
    if (bounds.empty())
        return;
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const DrawVertex &a = v[i], &b = v[i + 1], &c = v[i + 2];
        Rasterizer::forEachPixel(a, b, c, bounds, [&](int x, int y, float w0, float w1, float w2) {
            if (m_mask && !m_mask->passes(x, y))
                return;
            uint32_t& dst = m_canvas.row(y)[x];
            dst = Rasterizer::blend(dst, Rasterizer::shade(a, b, c, w0, w1, w2, texture), blend);
        });
    }
}

} // namespace engine
