#include "sdl/RenderSink.h"

#include "sdl/SdlImage.h"
#include "sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_BlendMode sdlBlend(BlendMode blend)
{
    switch (blend) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Replace:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Normal:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

bool same(float a, float b)
{
    return std::fabs(a - b) < 1e-3f;
}

// Shading textures larger than this are not kept: such quads are drawn as geometry.
constexpr int kMaxGradientPixels = 4096 * 2048;

} // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const
{
    return PixelRect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelRect PixelRect::unite(const PixelRect& o) const
{
    if (empty())
        return o;
    if (o.empty())
        return *this;
    return PixelRect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void RenderSink::setRenderer(SDL_Renderer* renderer)
{
    if (renderer != m_renderer)
        m_gradients.clear();
    m_renderer = renderer;
}

int RenderSink::edge(float coordinate)
{
    return static_cast<int>(std::ceil(coordinate - 0.5f));
}

void RenderSink::setTargetSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

void RenderSink::touch(const DrawVertex* v, std::size_t count)
{
    if (count == 0)
        return;
    float x0 = v[0].x, y0 = v[0].y, x1 = v[0].x, y1 = v[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].x);
        y0 = std::min(y0, v[i].y);
        x1 = std::max(x1, v[i].x);
        y1 = std::max(y1, v[i].y);
    }
    const PixelRect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                        static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
    m_touched = m_touched.unite(box);
}

void RenderSink::setFillBlend(BlendMode blend, bool opaque)
{
    // Opaque pixels over the target replace it: SDL fills them without blending.
    SDL_SetRenderDrawBlendMode(m_renderer, blend == BlendMode::Normal && opaque ? SDL_BLENDMODE_NONE : sdlBlend(blend));
}

const SdlTexture* RenderSink::gradient(int width, int height, const DrawVertex& bl, const DrawVertex& br,
                                       const DrawVertex& tl, const DrawVertex& tr)
{
    if (width <= 0 || height <= 0 || width > kMaxGradientPixels / height)
        return nullptr;
    const GradientKey key{width, height,
                          {SdlImage::pack(bl.color), SdlImage::pack(br.color), SdlImage::pack(tl.color),
                           SdlImage::pack(tr.color)}};
    SdlTexture* found = nullptr;
    if (m_gradients.lookup(key, found))
        return found;
    std::string error;
    std::unique_ptr<SdlTexture> made;
    if (std::unique_ptr<SdlImage> image = SdlImage::create(width, height, error)) {
        // Each pixel centre shaded between the four corners.
        for (int y = 0; y < height; ++y) {
            const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(height); // 0 at the top
            uint32_t* row = image->row(y);
            for (int x = 0; x < width; ++x) {
                const float s = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
                auto mix = [&](uint8_t b0, uint8_t b1, uint8_t t0, uint8_t t1) {
                    const float top = t0 + (t1 - t0) * s, bottom = b0 + (b1 - b0) * s;
                    return static_cast<uint8_t>(std::lround(std::clamp(top + (bottom - top) * t, 0.f, 255.f)));
                };
                row[x] = SdlImage::pack(Color4B(mix(bl.color.r, br.color.r, tl.color.r, tr.color.r),
                                                mix(bl.color.g, br.color.g, tl.color.g, tr.color.g),
                                                mix(bl.color.b, br.color.b, tl.color.b, tr.color.b),
                                                mix(bl.color.a, br.color.a, tl.color.a, tr.color.a)));
            }
        }
        made = SdlTexture::create(m_renderer, *image, error);
    }
    return m_gradients.insert(key, std::move(made));
}

void RenderSink::triangles(const DrawVertex* v, std::size_t count, const SdlTexture* texture, BlendMode blend)
{
    count -= count % 3;
    if (!m_renderer || count == 0)
        return;
    touch(v, count);
    if (m_coverage)
        texture = nullptr;
    m_vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        SDL_Vertex& out = m_vertices[i];
        out.position = SDL_FPoint{v[i].x, v[i].y};
        const Color4B& c = v[i].color;
        out.color = m_coverage ? SDL_Color{255, 255, 255, 255} : SDL_Color{c.r, c.g, c.b, c.a};
        out.tex_coord = SDL_FPoint{v[i].u, v[i].v};
    }
    SDL_Texture* drawn = nullptr;
    if (texture)
        drawn = texture->drawnWith(blend, false, Color4B(255, 255, 255, 255));
    else
        setFillBlend(m_coverage ? BlendMode::Replace : blend, false);
    SDL_RenderGeometry(m_renderer, drawn, m_vertices.data(), static_cast<int>(count), nullptr, 0);
}

bool RenderSink::fillOrCopy(const DrawVertex& bl, const DrawVertex& br, const DrawVertex& tl, const DrawVertex& tr,
                            const SdlTexture* texture, BlendMode blend)
{
    // Upright and not mirrored: a textured copy of one colour, or a shading.
    if (!same(bl.y, br.y) || !same(tl.y, tr.y) || !same(bl.x, tl.x) || !same(br.x, tr.x) || !(br.x > bl.x)
        || !(bl.y > tl.y))
        return false;
    const SDL_Rect dst{edge(bl.x), edge(tl.y), edge(br.x) - edge(bl.x), edge(bl.y) - edge(tl.y)};
    if (!(bl.color == br.color && bl.color == tl.color && bl.color == tr.color)) {
        if (texture)
            return false;
        if (dst.w <= 0 || dst.h <= 0)
            return true;
        const SdlTexture* shading = gradient(dst.w, dst.h, bl, br, tl, tr);
        if (!shading)
            return false;
        SDL_Texture* drawn = shading->drawnWith(blend, shading->isOpaque(), Color4B(255, 255, 255, 255));
        SDL_RenderCopy(m_renderer, drawn, nullptr, &dst);
        return true;
    }
    if (texture) {
        if (!same(bl.u, tl.u) || !same(br.u, tr.u) || !same(bl.v, br.v) || !same(tl.v, tr.v) || !(br.u > bl.u)
            || !(bl.v > tl.v))
            return false;
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        const int sx0 = static_cast<int>(std::lround(bl.u * w)), sx1 = static_cast<int>(std::lround(br.u * w));
        const int sy0 = static_cast<int>(std::lround(tl.v * h)), sy1 = static_cast<int>(std::lround(bl.v * h));
        const SDL_Rect src{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
        // Scaled copies reaching past the target are copied whole into a scratch surface by
        // the software renderer: those go as geometry.
        const bool scaled = src.w != dst.w || src.h != dst.h;
        if (scaled && (dst.x < 0 || dst.y < 0 || dst.x + dst.w > m_width || dst.y + dst.h > m_height))
            return false;
        if (dst.w <= 0 || dst.h <= 0)
            return true;
        SDL_Texture* drawn = texture->drawnWith(blend, bl.color.a == 255 && texture->isOpaque(src), bl.color);
        SDL_RenderCopy(m_renderer, drawn, &src, &dst);
        return true;
    }
    return false; // one colour: fillUpright
}

bool RenderSink::fillUpright(const DrawVertex* c, BlendMode blend)
{
    if (!m_renderer)
        return false;
    const Color4B colour = m_coverage ? Color4B(255, 255, 255, 255) : c[0].color;
    if (!m_coverage && !(c[1].color == colour && c[2].color == colour && c[3].color == colour))
        return false;
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Each corner of the rectangle once, in any order.
    unsigned seen = 0;
    for (int i = 0; i < 4; ++i) {
        const bool left = same(c[i].x, x0), right = same(c[i].x, x1), top = same(c[i].y, y0), bottom = same(c[i].y, y1);
        if ((!left && !right) || (!top && !bottom))
            return false;
        seen |= 1u << ((right ? 1 : 0) + (bottom ? 2 : 0));
    }
    if (seen != 0xf)
        return false;
    touch(c, 4);
    const SDL_Rect dst{edge(x0), edge(y0), edge(x1) - edge(x0), edge(y1) - edge(y0)};
    if (dst.w <= 0 || dst.h <= 0)
        return true;
    if (m_coverage)
        blend = BlendMode::Replace;
    setFillBlend(blend, colour.a == 255);
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(m_renderer, &dst);
    return true;
}

void RenderSink::quad(const DrawVertex& bl, const DrawVertex& br, const DrawVertex& tl, const DrawVertex& tr,
                      const SdlTexture* texture, BlendMode blend)
{
    if (!m_renderer)
        return;
    const DrawVertex corners[4] = {bl, br, tl, tr};
    if (!texture || m_coverage) {
        if (fillUpright(corners, blend))
            return;
    } else if (fillOrCopy(bl, br, tl, tr, texture, blend)) {
        touch(corners, 4);
        return;
    }
    if (!m_coverage && !texture && fillOrCopy(bl, br, tl, tr, nullptr, blend)) {
        touch(corners, 4); // shaded
        return;
    }
    // SDL's software renderer takes two triangles forming an upright rectangle for a copy of
    // its own (mirrored ones through a scratch surface): a fan around the centre stays geometry.
    DrawVertex centre;
    centre.x = (bl.x + br.x + tl.x + tr.x) / 4.f;
    centre.y = (bl.y + br.y + tl.y + tr.y) / 4.f;
    centre.u = (bl.u + br.u + tl.u + tr.u) / 4.f;
    centre.v = (bl.v + br.v + tl.v + tr.v) / 4.f;
    auto mid = [](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        return static_cast<uint8_t>((unsigned(a) + b + c + d + 2) / 4);
    };
    centre.color = Color4B(mid(bl.color.r, br.color.r, tl.color.r, tr.color.r),
                           mid(bl.color.g, br.color.g, tl.color.g, tr.color.g),
                           mid(bl.color.b, br.color.b, tl.color.b, tr.color.b),
                           mid(bl.color.a, br.color.a, tl.color.a, tr.color.a));
    const DrawVertex fan[12] = {centre, bl, br, centre, br, tr, centre, tr, tl, centre, tl, bl};
    triangles(fan, 12, texture, blend);
}

} // namespace engine
