/*
 * Fills triangles on the canvas in runs, each a stretch of one row. The canvas size and the mask's
 * bounds limit the rasterizer, and the mask then decides pixel by pixel. Each run takes the
 * simplest way that fits: a plain fill, one colour blended, texels read straight from a row, or a
 * colour worked out per pixel.
 */
#include "sdl/CanvasSink.h"

#include "sdl/ClipMask.h"
#include "sdl/Rasterizer.h"

#include <algorithm>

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
    // One or two vertices left over after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const DrawVertex &a = v[i], &b = v[i + 1], &c = v[i + 2];
        const TriangleShader shader(a, b, c, texture);
        const bool flat = shader.isFlat();
        const uint32_t solid = SdlImage::pack(a.color);
        // A flat colour with alpha 255 hides what is below, so normal blending can be done without
        // reading the canvas.
        const bool overwrite = flat && (blend == BlendMode::Replace || (blend == BlendMode::Normal && a.color.a == 255));
        Rasterizer::forEachRun(a, b, c, bounds,
                               [&](int y, int x0, int x1, const Rasterizer::Weights& w, const Rasterizer::Weights& step) {
            uint32_t* row = m_canvas.row(y);
            if (overwrite && !m_mask) {
                std::fill(row + x0, row + x1, solid);
                return;
            }
            if (flat) {
                for (int x = x0; x < x1; ++x) {
                    if (!m_mask || m_mask->passes(x, y))
                        row[x] = Rasterizer::blend(row[x], a.color, blend);
                }
                return;
            }
            TriangleShader::Run run(shader, w, step);
            int tx = 0, ty = 0;
            if (run.copiesTexels(tx, ty)) {
                const TextureView& view = *texture;
                // The view's y1 is exclusive: with y0 4 and y1 8, a ty of 8 reads row 7 instead of
                // texels beyond the view.
                const uint32_t* texels = view.image->row(std::clamp(ty, view.y0, view.y1 - 1));
                for (int x = x0; x < x1; ++x, ++tx) {
                    if (!m_mask || m_mask->passes(x, y))
                        row[x] = Rasterizer::blend(row[x], SdlImage::unpack(texels[std::clamp(tx, view.x0, view.x1 - 1)]),
                                                   blend);
                }
                return;
            }
            // The run advances on masked pixels too, which keeps its colour in step with x.
            for (int x = x0; x < x1; ++x, run.advance()) {
                if (!m_mask || m_mask->passes(x, y))
                    row[x] = Rasterizer::blend(row[x], run.colour(), blend);
            }
        });
    }
}

} // namespace engine
