/*
 * Marks the pixels of each triangle that pass the alpha test; colours and the blend mode play no
 * part.
 */
#include "sdl/MaskSink.h"

#include "sdl/ClipMask.h"
#include "sdl/Rasterizer.h"

namespace engine {

MaskSink::MaskSink(ClipMask& mask, float alphaThreshold)
    : m_mask(mask), m_threshold(alphaThreshold)
{
}

void MaskSink::drawTriangles(const DrawVertex* v, std::size_t count, const TextureView* texture, BlendMode)
{
    const PixelRect bounds{0, 0, m_mask.width(), m_mask.height()};
    const bool coverage = m_threshold >= 1.f;
    const float limit = m_threshold * 255.f;
    // One or two vertices left over after the last full triangle are ignored.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const DrawVertex &a = v[i], &b = v[i + 1], &c = v[i + 2];
        const TriangleShader shader(a, b, c, texture);
        Rasterizer::forEachPixel(a, b, c, bounds, [&](int x, int y, const Rasterizer::Weights& w) {
            // The comparison is strict, so at threshold 0 fully transparent pixels still fail.
            if (coverage || static_cast<float>(shader.at(w).a) > limit)
                m_mask.set(x, y);
        });
    }
}

} // namespace engine
