#pragma once

#include "sdl/DrawVertex.h"
#include "sdl/SdlImage.h"
#include "sdl/TextureView.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Per-pixel helpers must be inlined into the scan loops, whatever the optimiser thinks.
#define ENGINE_PIXEL_INLINE inline __attribute__((always_inline))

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
    // Barycentric weights of a triangle's three vertices at a pixel centre.
    struct Weights {
        float w0 = 0.f, w1 = 0.f, w2 = 0.f;
        Weights& operator+=(const Weights& o)
        {
            w0 += o.w0;
            w1 += o.w1;
            w2 += o.w2;
            return *this;
        }
    };

    // Calls fn(y, x0, x1, at, step) for every row of covered pixels x0 <= x < x1 inside
    // `bounds`, with the weights at x0 and their change per pixel to the right.
    template <class Fn>
    static void forEachRun(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const PixelRect& bounds,
                           Fn&& fn);
    // Calls fn(x, y, weights) for every covered pixel inside `bounds`.
    template <class Fn>
    static void forEachPixel(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                             const PixelRect& bounds, Fn&& fn)
    {
        forEachRun(a, b, c, bounds, [&](int y, int x0, int x1, Weights w, const Weights& step) {
            for (int x = x0; x < x1; ++x, w += step)
                fn(x, y, w);
        });
    }

    // The bilinear texel at texture coordinates u, v, clamped to the view's texels.
    static ENGINE_PIXEL_INLINE Color4B sample(const TextureView& texture, float u, float v);
    // The destination pixel after drawing `src` on it.
    static ENGINE_PIXEL_INLINE uint32_t blend(uint32_t dst, const Color4B& src, BlendMode mode);

    static uint8_t mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }
};

// The colour of a triangle's pixels: the interpolated vertex colour times the texel. Set up
// once a triangle; along a run of pixels the colour and texture coordinates change by a fixed
// step, so a pixel costs additions (and the texel fetch).
class TriangleShader {
public:
    TriangleShader(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const TextureView* texture)
        : m_a(a), m_b(b), m_c(c), m_texture(texture && texture->image ? texture : nullptr),
          m_uniform(a.color == b.color && b.color == c.color),
          m_white(m_uniform && a.color == Color4B(255, 255, 255, 255))
    {
    }

    // One colour and no texture: every pixel has the first vertex's colour.
    bool isFlat() const { return m_uniform && !m_texture; }

    // The pixels of one run, from its first pixel on.
    class Run {
    public:
        Run(const TriangleShader& s, const Rasterizer::Weights& w, const Rasterizer::Weights& step)
            : m_shader(s)
        {
            auto attr = [&](int i, float a, float b, float c) {
                m_value[i] = a * w.w0 + b * w.w1 + c * w.w2;
                m_step[i] = a * step.w0 + b * step.w1 + c * step.w2;
            };
            attr(0, s.m_a.color.r, s.m_b.color.r, s.m_c.color.r);
            attr(1, s.m_a.color.g, s.m_b.color.g, s.m_c.color.g);
            attr(2, s.m_a.color.b, s.m_b.color.b, s.m_c.color.b);
            attr(3, s.m_a.color.a, s.m_b.color.a, s.m_c.color.a);
            attr(4, s.m_a.u, s.m_b.u, s.m_c.u);
            attr(5, s.m_a.v, s.m_b.v, s.m_c.v);
        }
        ENGINE_PIXEL_INLINE Color4B colour() const
        {
            auto byte = [&](int i) {
                const float v = m_value[i] + 0.5f;
                return static_cast<uint8_t>(v <= 0.f ? 0.f : (v >= 255.f ? 255.f : v));
            };
            const Color4B c = m_shader.m_uniform ? m_shader.m_a.color : Color4B(byte(0), byte(1), byte(2), byte(3));
            if (!m_shader.m_texture)
                return c;
            const Color4B t = Rasterizer::sample(*m_shader.m_texture, m_value[4], m_value[5]);
            if (m_shader.m_white)
                return t;
            return Color4B(Rasterizer::mul255(c.r, t.r), Rasterizer::mul255(c.g, t.g), Rasterizer::mul255(c.b, t.b),
                           Rasterizer::mul255(c.a, t.a));
        }
        // True when the run shows an unscaled, unturned white-tinted texture, one texel a pixel
        // from texel (x, y) rightwards: the caller may copy them.
        bool copiesTexels(int& x, int& y) const
        {
            if (!m_shader.m_texture || !m_shader.m_white)
                return false;
            const SdlImage& t = *m_shader.m_texture->image;
            const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
            if (std::fabs(m_step[4] * w - 1.f) > 1e-4f || std::fabs(m_step[5] * h) > 1e-4f)
                return false;
            const float fx = m_value[4] * w - 0.5f, fy = m_value[5] * h - 0.5f;
            x = static_cast<int>(std::lround(fx));
            y = static_cast<int>(std::lround(fy));
            return std::fabs(fx - x) < 1.f / 256.f && std::fabs(fy - y) < 1.f / 256.f;
        }

        ENGINE_PIXEL_INLINE void advance()
        {
            for (int i = 0; i < 6; ++i)
                m_value[i] += m_step[i];
        }

    private:
        const TriangleShader& m_shader;
        float m_value[6];
        float m_step[6];
    };

    Color4B at(const Rasterizer::Weights& w) const { return Run(*this, w, Rasterizer::Weights{}).colour(); }

private:
    const DrawVertex& m_a;
    const DrawVertex& m_b;
    const DrawVertex& m_c;
    const TextureView* m_texture;
    bool m_uniform;
    bool m_white;
};

Color4B Rasterizer::sample(const TextureView& view, float u, float v)
{
    const SdlImage& texture = *view.image;
    // Texel centres sit at half-texel positions; pixel-aligned quads sample them exactly.
    const float fx = u * static_cast<float>(texture.width()) - 0.5f;
    const float fy = v * static_cast<float>(texture.height()) - 0.5f;
    // Within a 256th of a texel centre the texel is taken as it is: pixel-aligned quads whose
    // coordinates were stepped along a run copy their texels.
    constexpr float kSnap = 1.f / 256.f;
    auto floorInt = [](float f) {
        const int i = static_cast<int>(f);
        return f < static_cast<float>(i) ? i - 1 : i;
    };
    int ix = floorInt(fx + kSnap), iy = floorInt(fy + kSnap);
    float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    if (tx < kSnap)
        tx = 0.f;
    if (ty < kSnap)
        ty = 0.f;
    const int x0 = std::clamp(ix, view.x0, view.x1 - 1), y0 = std::clamp(iy, view.y0, view.y1 - 1);
    const uint32_t p00 = texture.row(y0)[x0];
    if (tx == 0.f && ty == 0.f)
        return SdlImage::unpack(p00);
    const int x1 = std::clamp(ix + 1, view.x0, view.x1 - 1), y1 = std::clamp(iy + 1, view.y0, view.y1 - 1);
    const uint32_t p10 = texture.row(y0)[x1], p01 = texture.row(y1)[x0], p11 = texture.row(y1)[x1];
    const float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
    auto mix = [&](int shift) {
        const float c = float((p00 >> shift) & 0xff) * w00 + float((p10 >> shift) & 0xff) * w10 +
                        float((p01 >> shift) & 0xff) * w01 + float((p11 >> shift) & 0xff) * w11 + 0.5f;
        return static_cast<uint8_t>(c >= 255.f ? 255.f : c);
    };
    return Color4B(mix(16), mix(8), mix(0), mix(24));
}

uint32_t Rasterizer::blend(uint32_t dst, const Color4B& src, BlendMode mode)
{
    if (mode == BlendMode::Replace)
        return SdlImage::pack(src);
    const unsigned a = src.a;
    if (a == 0)
        return dst;
    if (mode == BlendMode::Normal && a == 255)
        return SdlImage::pack(src);
    const Color4B d = SdlImage::unpack(dst);
    if (mode == BlendMode::Additive) {
        auto add = [&](uint8_t s, uint8_t t) { return static_cast<uint8_t>(std::min(255u, unsigned(t) + mul255(s, a))); };
        return SdlImage::pack(Color4B(add(src.r, d.r), add(src.g, d.g), add(src.b, d.b), d.a));
    }
    auto over = [&](uint8_t s, uint8_t t) { return static_cast<uint8_t>((s * a + t * (255 - a) + 127) / 255); };
    return SdlImage::pack(
        Color4B(over(src.r, d.r), over(src.g, d.g), over(src.b, d.b), static_cast<uint8_t>(a + mul255(d.a, 255 - a))));
}

template <class Fn>
void Rasterizer::forEachRun(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const PixelRect& bounds,
                            Fn&& fn)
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
        const float r0 = edge(*v1, *v2, cx, cy), r1 = edge(*v2, *v0, cx, cy), r2 = edge(*v0, *v1, cx, cy);
        // The row's span where every edge function is about non-negative, a pixel wider on
        // each side; the exact test below decides the pixels at its ends.
        float lo = 0.f, hi = static_cast<float>(box.x1 - box.x0);
        bool empty = false;
        auto limit = [&](float e, float d) {
            if (d > 0.f)
                lo = std::max(lo, -e / d);
            else if (d < 0.f)
                hi = std::min(hi, e / -d);
            else if (e < 0.f)
                empty = true;
        };
        limit(r0, dx0);
        limit(r1, dx1);
        limit(r2, dx2);
        if (empty || lo > hi + 1.f)
            continue;
        int from = std::max(0, static_cast<int>(std::floor(lo)) - 1);
        int to = std::min(box.x1 - box.x0, static_cast<int>(std::ceil(hi)) + 2);
        // Pixels inside a triangle along a row are one run: find its ends exactly, then walk
        // it without tests.
        auto inside = [&](int i) {
            const float fi = static_cast<float>(i);
            const float e0 = r0 + dx0 * fi, e1 = r1 + dx1 * fi, e2 = r2 + dx2 * fi;
            if (e0 < 0.f || e1 < 0.f || e2 < 0.f)
                return false;
            return !((e0 == 0.f && !tl0) || (e1 == 0.f && !tl1) || (e2 == 0.f && !tl2));
        };
        while (from < to && !inside(from))
            ++from;
        while (to > from && !inside(to - 1))
            --to;
        if (from >= to)
            continue;
        const float fi = static_cast<float>(from);
        const float w0 = (r0 + dx0 * fi) * inv, w1 = (r1 + dx1 * fi) * inv, w2 = (r2 + dx2 * fi) * inv;
        const float s0 = dx0 * inv, s1 = dx1 * inv, s2 = dx2 * inv;
        // Weights belong to the vertices as the caller passed them.
        if (swapped)
            fn(y, box.x0 + from, box.x0 + to, Weights{w0, w2, w1}, Weights{s0, s2, s1});
        else
            fn(y, box.x0 + from, box.x0 + to, Weights{w0, w1, w2}, Weights{s0, s1, s2});
    }
}

} // namespace engine
