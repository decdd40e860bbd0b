#pragma once

#include "sdl/DrawVertex.h"
#include "sdl/SdlImage.h"
#include "sdl/TextureView.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Pixel bounds, half-open: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelRect intersect(const PixelRect& o) const
    {
        return PixelRect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Scan conversion of triangles and the colour of each covered pixel. A pixel belongs to a
// triangle when its centre is inside; centres on an edge go to the triangle on whose top or
// left side the edge lies, so triangles sharing an edge never both draw a pixel.
class Rasterizer {
public:
    // Calls fn(x, y, w0, w1, w2) for every covered pixel inside `bounds`, with the barycentric
    // weights of the three vertices.
    template <class Fn>
    static void forEachPixel(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                             const PixelRect& bounds, Fn&& fn);

    // The interpolated vertex colour times the bilinear texel (clamped to the view's texels).
    static Color4B shade(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float w0, float w1,
                         float w2, const TextureView* texture);
    static Color4B sample(const TextureView& texture, float u, float v);
    // The destination pixel after drawing `src` on it.
    static uint32_t blend(uint32_t dst, const Color4B& src, BlendMode mode);
};

template <class Fn>
void Rasterizer::forEachPixel(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                              const PixelRect& bounds, Fn&& fn)
{
    const DrawVertex* v0 = &a;
    const DrawVertex* v1 = &b;
    const DrawVertex* v2 = &c;
    auto edge = [](const DrawVertex& p, const DrawVertex& q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    float area = edge(*v0, *v1, v2->x, v2->y);
    if (!(std::fabs(area) > 1e-12f))
        return;
    bool swapped = false;
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
        swapped = true;
    }
    // With y down and a positive area, an edge p->q is a top edge when it runs right along a
    // row, a left edge when it runs up.
    auto topLeft = [](const DrawVertex& p, const DrawVertex& q) {
        const float dx = q.x - p.x, dy = q.y - p.y;
        return (dy == 0.f && dx > 0.f) || dy < 0.f;
    };
    const bool tl0 = topLeft(*v1, *v2); // edge opposite v0
    const bool tl1 = topLeft(*v2, *v0);
    const bool tl2 = topLeft(*v0, *v1);

    PixelRect box;
    box.x0 = static_cast<int>(std::floor(std::min({v0->x, v1->x, v2->x})));
    box.y0 = static_cast<int>(std::floor(std::min({v0->y, v1->y, v2->y})));
    box.x1 = static_cast<int>(std::ceil(std::max({v0->x, v1->x, v2->x}))) + 1;
    box.y1 = static_cast<int>(std::ceil(std::max({v0->y, v1->y, v2->y}))) + 1;
    box = box.intersect(bounds);
    if (box.empty())
        return;

    const float inv = 1.f / area;
    // Steps of each edge function per pixel to the right.
    const float dx0 = -(v2->y - v1->y), dx1 = -(v0->y - v2->y), dx2 = -(v1->y - v0->y);
    for (int y = box.y0; y < box.y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        const float cx = static_cast<float>(box.x0) + 0.5f;
        float e0 = edge(*v1, *v2, cx, cy);
        float e1 = edge(*v2, *v0, cx, cy);
        float e2 = edge(*v0, *v1, cx, cy);
        for (int x = box.x0; x < box.x1; ++x, e0 += dx0, e1 += dx1, e2 += dx2) {
            if (e0 < 0.f || e1 < 0.f || e2 < 0.f)
                continue;
            if ((e0 == 0.f && !tl0) || (e1 == 0.f && !tl1) || (e2 == 0.f && !tl2))
                continue;
            const float w0 = e0 * inv, w1 = e1 * inv, w2 = e2 * inv;
            // Weights belong to the vertices as the caller passed them.
            if (swapped)
                fn(x, y, w0, w2, w1);
            else
                fn(x, y, w0, w1, w2);
        }
    }
}

} // namespace engine
