/*
 * Turns quads and triangle lists into SDL fills, texture copies and geometry, taking the cheapest
 * form that fits the shape. From beginFrame() to flush(), send() queues commands along with a clip
 * index and a copy of their vertices; when nothing is being held it passes them straight to run().
 * flush() has cull() walk the queue from front to back, dropping or cutting what later opaque
 * commands hide, then runs the remaining pieces in drawing order. During a flush, if a pixel
 * buffer is set, many fills and some copies are written straight into it, with SDL's own queue
 * flushed first to keep the order. In coverage mode shapes are drawn as opaque white, whatever
 * their colours or texture.
 */
#include "sdl/RenderSink.h"

#include "sdl/SdlImage.h"
#include "sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Normal leaves the switch by break, so a value outside the enumeration also ends as ordinary
// alpha blending.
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

// Serves both pixel positions and texture coordinates, which have different scales: 0.001 is a
// tiny part of a pixel, but about one texel across a texture 1024 wide.
bool same(float a, float b)
{
    return std::fabs(a - b) < 1e-3f;
}

// Shapes wholly transparent change nothing unless they replace what is below.
bool invisible(const DrawVertex* v, std::size_t count, BlendMode blend)
{
    return blend != BlendMode::Replace && std::all_of(v, v + count, [](const DrawVertex& d) { return d.color.a == 0; });
}

// PixelRect holds its far edges, which are exclusive, where SDL_Rect holds a size: {10, 20, 30,
// 40} becomes x 10 to 40 and y 20 to 60.
PixelRect pixelRect(const SDL_Rect& r)
{
    return PixelRect{r.x, r.y, r.x + r.w, r.y + r.h};
}

SDL_Rect sdlRect(const PixelRect& r)
{
    return SDL_Rect{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
}

// The empty test has to come first, as a negative side cast to uint64_t would turn into a huge
// one. Both sides are widened before they are multiplied, so the product does not overflow an int.
uint64_t area(const PixelRect& r)
{
    return r.empty() ? 0 : static_cast<uint64_t>(r.x1 - r.x0) * static_cast<uint64_t>(r.y1 - r.y0);
}

// Shared edges count as inside, so a rectangle contains itself.
bool contains(const PixelRect& outer, const PixelRect& inner)
{
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// Covers kept per frame, and pieces a command may be cut into: past these, less is left out.
constexpr std::size_t kMaxCovers = 64;
constexpr int kMaxPieces = 16;
// A cover hiding fewer pixels of a command than this does not cut it (each piece is a call).
constexpr uint64_t kMinCut = 1024;

// Shading textures larger than this are not kept: such quads are drawn as geometry.
constexpr int kMaxGradientPixels = 4096 * 2048;

} // namespace

// Rectangles that do not meet give an inverted result, not a zero one: x 0 to 10 with x 20 to 30
// gives x0 = 20 and x1 = 10. Check it with empty() or area() before using its sides.
PixelRect PixelRect::intersect(const PixelRect& o) const
{
    return PixelRect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// An empty side is left out instead of merged, so its coordinates cannot stretch the result.
PixelRect PixelRect::unite(const PixelRect& o) const
{
    if (empty())
        return o;
    if (o.empty())
        return *this;
    return PixelRect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// The white texel and the gradients are made with m_renderer, and SDL textures belong to the
// renderer that created them. clear() therefore runs before the new pointer is stored; setting the
// same renderer again keeps everything.
void RenderSink::setRenderer(SDL_Renderer* renderer)
{
    if (renderer != m_renderer)
        clear();
    m_renderer = renderer;
}

// Gives the first pixel whose centre lies at or past the coordinate: 2.5 gives 2, 2.6 gives 3.
// Used for near and far edges alike, it lets two rectangles sharing an edge meet with no gap and
// no pixel drawn twice.
int RenderSink::edge(float coordinate)
{
    return static_cast<int>(std::ceil(coordinate - 0.5f));
}

// The size bounds what reach() lets through, and run() writes to m_pixels within those bounds, so
// it must match the target when flush() runs, not just when commands are recorded.
void RenderSink::setTargetSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

// Rounds outwards and adds a pixel at the far sides: x from 2.2 to 5.3 gives 2 to 7, with 7
// exclusive. The result may lie partly outside the target.
PixelRect RenderSink::boundsOf(const DrawVertex* v, std::size_t count)
{
    if (count == 0)
        return PixelRect{};
    float x0 = v[0].x, y0 = v[0].y, x1 = v[0].x, y1 = v[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].x);
        y0 = std::min(y0, v[i].y);
        x1 = std::max(x1, v[i].x);
        y1 = std::max(y1, v[i].y);
    }
    return PixelRect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                     static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}

// Takes the corners as given, not trimmed to the clip or the target, so the touched area can be
// larger than the pixels that change.
void RenderSink::touch(const DrawVertex* v, std::size_t count)
{
    m_touched = m_touched.unite(boundsOf(v, count));
}

void RenderSink::setFillBlend(BlendMode blend, bool opaque)
{
    // Opaque pixels over the target replace it: SDL fills them without blending.
    SDL_SetRenderDrawBlendMode(m_renderer, blend == BlendMode::Normal && opaque ? SDL_BLENDMODE_NONE : sdlBlend(blend));
}

// Shadings are cached by pixel size and the four packed corner colours, not by position, so a
// panel that only moves reuses its texture. A failed creation hands insert() a null pointer, and a
// null result makes fillOrCopy() return false so that quad() falls back to geometry.
const SdlTexture* RenderSink::gradient(int width, int height, const DrawVertex& bl, const DrawVertex& br,
                                       const DrawVertex& tl, const DrawVertex& tr)
{
    // Dividing the limit avoids the overflow that width * height could cause. With a height of
    // 2048 the widest shading allowed is 4096.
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
            // Sampling at centres means the outermost pixels stop just short of the corner
            // colours: a height of 4 gives t = 0.125, 0.375, 0.625 and 0.875.
            const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(height); // 0 at the top
            uint32_t* row = image->row(y);
            for (int x = 0; x < width; ++x) {
                const float s = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
                auto mix = [&](uint8_t b0, uint8_t b1, uint8_t t0, uint8_t t1) {
                    // Blends along the top and bottom edges by s, then between those two results
                    // by t.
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

// Leftover vertices that form no full triangle are dropped, so 8 become 6. In coverage mode
// transparent shapes are drawn too, since only their outline matters there.
void RenderSink::triangles(const DrawVertex* v, std::size_t count, const SdlTexture* texture, BlendMode blend)
{
    count -= count % 3;
    if (!m_renderer || count == 0 || (!m_coverage && invisible(v, count, blend)))
        return;
    touch(v, count);
    if (m_coverage)
        texture = nullptr;
    // m_vertices is scratch space overwritten by the next call. That is enough because send()
    // either draws from it at once or copies it into m_held.
    m_vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        SDL_Vertex& out = m_vertices[i];
        out.position = SDL_FPoint{v[i].x, v[i].y};
        const Color4B& c = v[i].color;
        out.color = m_coverage ? SDL_Color{255, 255, 255, 255} : SDL_Color{c.r, c.g, c.b, c.a};
        out.tex_coord = SDL_FPoint{v[i].u, v[i].v};
    }
    Command c;
    c.kind = Command::Kind::Geometry;
    c.blend = blend;
    c.texture = texture;
    if (!texture) {
        const bool opaque = std::all_of(v, v + count, [](const DrawVertex& d) { return d.color.a == 255; });
        // The untextured path is kept for shapes SDL can write without blending. Transparent,
        // additive and replacing shapes go through the white texel, whose colour multiplied by the
        // vertex colours leaves them as they are.
        if (m_coverage || (blend == BlendMode::Normal && opaque)) {
            c.blend = m_coverage ? BlendMode::Replace : blend;
            c.opaque = true;
        } else {
            // SDL's software renderer fills blended triangles through a scratch surface made
            // for each one; textured triangles blend in place, so these take a white texel.
            c.texture = white();
        }
    }
    // For geometry this is a bounding box used for culling; the shape drawn comes from the
    // vertices alone.
    c.dst = boundsOf(v, count);
    c.count = static_cast<uint32_t>(count);
    send(c);
    ++m_counts.geometry;
}

// May return null, in which case the command keeps no texture and run() draws it as untextured
// geometry with the same blend.
const SdlTexture* RenderSink::white()
{
    if (!m_white && !m_whiteFailed) {
        std::string error;
        if (std::unique_ptr<SdlImage> image = SdlImage::create(1, 1, error)) {
            image->row(0)[0] = SdlImage::pack(Color4B(255, 255, 255, 255));
            m_white = SdlTexture::create(m_renderer, *image, error);
        }
        // Remembers a failure, so that later shapes do not each try to create the texture again.
        m_whiteFailed = !m_white;
    }
    return m_white.get();
}

namespace {

// A run of target pixels along one axis and the texels scaled into it.
struct Run {
    int from, size, texel, texels;
};

// The visible pixels [visible0, visible1) of a copy of `texels` texels from `texel` over `size`
// pixels from `from`, as runs of whole texels at their places in the whole copy: the texels
// cut at either end each stretched over what shows of them, those between scaled as one.
int cutRuns(int texel, int texels, int from, int size, int visible0, int visible1, Run runs[3])
{
    // Example: 4 texels from 0 over 40 pixels from -15, with pixels 0 to 20 visible. The scale is
    // 10, t0 is 1.5 and t1 is 3.5, so a = 2 and b = 3, which start at pixels 5 and 15. The runs
    // are texel 1 over pixels 0 to 5, texel 2 over 5 to 15 and texel 3 over 15 to 20.
    const double scale = static_cast<double>(size) / texels;
    auto texelAt = [&](int pixel) { return texel + (pixel - from) / scale; };
    auto pixelAt = [&](int t) { return static_cast<int>(std::ceil(from + (t - texel) * scale - 0.5)); };
    const double t0 = texelAt(visible0), t1 = texelAt(visible1);
    const int last = texel + texels - 1;
    // a is the first texel boundary inside the visible span and b the last. The small tolerance
    // keeps a boundary that rounding moved slightly from being skipped, which would split off a
    // needless sliver.
    const int a = static_cast<int>(std::ceil(t0 - 1e-9)), b = static_cast<int>(std::floor(t1 + 1e-9));
    // No boundary is visible. In the example above, pixels 1 to 4 give t0 = 1.6 and t1 = 1.9, so a
    // = 2 exceeds b = 1 and texel 1 fills the whole span.
    if (a > b) { // within one texel
        runs[0] = Run{visible0, visible1 - visible0, std::clamp(static_cast<int>(std::floor(t0)), texel, last), 1};
        return 1;
    }
    // Keeping visible0 <= pa <= pb <= visible1 makes the runs join end to end and cover the
    // visible span exactly, even when scaling down puts several boundaries on one pixel.
    const int pa = std::clamp(pixelAt(a), visible0, visible1), pb = std::clamp(pixelAt(b), pa, visible1);
    int n = 0;
    if (pa > visible0)
        runs[n++] = Run{visible0, pa - visible0, std::clamp(a - 1, texel, last), 1};
    if (b > a && pb > pa)
        runs[n++] = Run{pa, pb - pa, a, b - a};
    if (visible1 > pb)
        runs[n++] = Run{pb, visible1 - pb, std::clamp(b, texel, last), 1};
    return n;
}

} // namespace

// The command keeps the texture's address, not its texels. While commands are held, the texture
// must stay alive until flush() has drawn it.
void RenderSink::copy(const SdlTexture& texture, BlendMode blend, bool opaque, const Color4B& mod, const SDL_Rect& src,
                      const SDL_Rect& dst)
{
    Command c;
    c.kind = Command::Kind::Copy;
    c.blend = blend;
    c.opaque = opaque;
    c.texture = &texture;
    c.colour = mod;
    c.src = pixelRect(src);
    c.dst = pixelRect(dst);
    send(c);
    ++m_counts.copies;
}

// A copy lying wholly inside the target is sent as it is, and one wholly outside is dropped.
// Otherwise it becomes up to nine copies, three runs by three, each inside the target, so the
// texels keep the places they have in the full copy. Only the target's bounds are considered here,
// not the current clip.
void RenderSink::copyScaled(const SdlTexture& texture, BlendMode blend, bool opaque, const Color4B& mod,
                            const SDL_Rect& src, const SDL_Rect& dst)
{
    const int x0 = std::max(dst.x, 0), y0 = std::max(dst.y, 0);
    const int x1 = std::min(dst.x + dst.w, m_width), y1 = std::min(dst.y + dst.h, m_height);
    if (x0 >= x1 || y0 >= y1)
        return;
    if (x0 == dst.x && y0 == dst.y && x1 == dst.x + dst.w && y1 == dst.y + dst.h)
        return copy(texture, blend, opaque, mod, src, dst);
    Run across[3], down[3];
    const int columns = cutRuns(src.x, src.w, dst.x, dst.w, x0, x1, across);
    const int rows = cutRuns(src.y, src.h, dst.y, dst.h, y0, y1, down);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            copy(texture, blend, opaque, mod, SDL_Rect{across[c].texel, down[r].texel, across[c].texels, down[r].texels},
                 SDL_Rect{across[c].from, down[r].from, across[c].size, down[r].size});
}

// True means the quad is dealt with, even if it covers no pixel centre and nothing is sent; false
// leaves it to the caller with nothing sent. The caller also has to call touch().
bool RenderSink::fillOrCopy(const DrawVertex& bl, const DrawVertex& br, const DrawVertex& tl, const DrawVertex& tr,
                            const SdlTexture* texture, BlendMode blend)
{
    // Upright and not mirrored: a textured copy of one colour, or a shading.
    if (m_geometryOnly || !same(bl.y, br.y) || !same(tl.y, tr.y) || !same(bl.x, tl.x) || !same(br.x, tr.x)
        || !(br.x > bl.x) || !(bl.y > tl.y))
        return false;
    const SDL_Rect dst{edge(bl.x), edge(tl.y), edge(br.x) - edge(bl.x), edge(bl.y) - edge(tl.y)};
    if (!(bl.color == br.color && bl.color == tl.color && bl.color == tr.color)) {
        if (texture)
            return false;
        if (dst.w <= 0 || dst.h <= 0)
            return true;
        // The shading is made at exactly the destination's size, so it is copied unscaled and
        // cull() may cut it into pieces.
        const SdlTexture* shading = gradient(dst.w, dst.h, bl, br, tl, tr);
        if (!shading)
            return false;
        copy(*shading, blend, shading->isOpaque(), Color4B(255, 255, 255, 255), SDL_Rect{0, 0, dst.w, dst.h}, dst);
        return true;
    }
    if (texture) {
        // The texture's part may have no width or height (a nine-slice's centre between insets
        // that meet): its one column or row is stretched, as geometry samples it.
        if (!same(bl.u, tl.u) || !same(br.u, tr.u) || !same(bl.v, br.v) || !same(tl.v, tr.v) || br.u < bl.u - 1e-6f
            || bl.v < tl.v - 1e-6f)
            return false;
        const int w = texture->width(), h = texture->height();
        // Rounds to whole texels and keeps at least one in each direction. With a width of 64, u
        // from 0.25 to 0.25 gives texels 16 to 17, and u from 1 to 1 gives 63 to 64. Coordinates
        // outside 0 to 1 are clamped, not repeated.
        const int sx0 = std::clamp(static_cast<int>(std::lround(bl.u * static_cast<float>(w))), 0, w - 1);
        const int sx1 = std::clamp(static_cast<int>(std::lround(br.u * static_cast<float>(w))), sx0 + 1, w);
        const int sy0 = std::clamp(static_cast<int>(std::lround(tl.v * static_cast<float>(h))), 0, h - 1);
        const int sy1 = std::clamp(static_cast<int>(std::lround(bl.v * static_cast<float>(h))), sy0 + 1, h);
        const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
        if (dst.w <= 0 || dst.h <= 0)
            return true;
        // One texel stretched (a nine-slice's centre between insets that meet) is a fill of
        // its colour: SDL fills far faster than it scales.
        Color4B texel;
        if (src.w == 1 && src.h == 1 && texture->texel(src.x, src.y, texel)) {
            // Multiplies two bytes as fractions of 255, rounded to nearest: 128 and 200 give 25727
            // / 255 = 100. A factor of 255 leaves the other value unchanged, so a white texel
            // gives exactly the vertex colour.
            auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((unsigned(a) * b + 127) / 255); };
            const Color4B colour(times(texel.r, bl.color.r), times(texel.g, bl.color.g), times(texel.b, bl.color.b),
                                 times(texel.a, bl.color.a));
            fill(dst, colour, blend);
            return true;
        }
        // Only the part of the texture being copied has to be opaque. The flag lets a Normal copy
        // be written without blending, and lets it hide earlier commands in cull().
        const bool opaque = bl.color.a == 255 && texture->isOpaque(src);
        if (src.w != dst.w || src.h != dst.h)
            copyScaled(*texture, blend, opaque, bl.color, src, dst);
        else
            copy(*texture, blend, opaque, bl.color, src, dst);
        return true;
    }
    return false; // one colour: fillUpright
}

// Handles one-colour rectangles, or any upright rectangle in coverage mode, where colours are
// ignored. True means nothing is left to draw, including for a fully transparent shape. Unlike
// fillOrCopy(), this one calls touch() itself.
bool RenderSink::fillUpright(const DrawVertex* c, BlendMode blend)
{
    if (!m_renderer || m_geometryOnly)
        return false;
    if (!m_coverage && invisible(c, 4, blend))
        return true;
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
        // Sets one bit per corner: 1 top left, 2 top right, 4 bottom left, 8 bottom right. All
        // four give 0xf; a repeated corner leaves a bit unset. A shape narrower than the tolerance
        // of same() counts every corner as right, so it is refused too.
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
    fill(dst, colour, blend);
    return true;
}

// The kind is not set here or in beginFrame(), so both rely on a new Command starting out as a
// Fill.
void RenderSink::fill(const SDL_Rect& dst, const Color4B& colour, BlendMode blend)
{
    Command c;
    c.blend = blend;
    c.colour = colour;
    c.dst = pixelRect(dst);
    send(c);
    ++m_counts.fills;
}

// Tries the cheap forms first: a plain fill, a texture copy, a shading, and last a fan of
// triangles. Corners come as bottom left, bottom right, top left, top right, with y growing
// downwards.
void RenderSink::quad(const DrawVertex& bl, const DrawVertex& br, const DrawVertex& tl, const DrawVertex& tr,
                      const SdlTexture* texture, BlendMode blend)
{
    if (!m_renderer)
        return;
    const DrawVertex corners[4] = {bl, br, tl, tr};
    if (!m_coverage && invisible(corners, 4, blend))
        return;
    if (!texture || m_coverage) {
        if (fillUpright(corners, blend))
            return;
    } else if (fillOrCopy(bl, br, tl, tr, texture, blend)) {
        touch(corners, 4);
        return;
    }
    // Reached when fillUpright() has refused the shape. Without a texture, fillOrCopy() can
    // succeed only through its shading branch, as it returns false for a single colour.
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
        // The added 2 rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
        return static_cast<uint8_t>((unsigned(a) + b + c + d + 2) / 4);
    };
    centre.color = Color4B(mid(bl.color.r, br.color.r, tl.color.r, tr.color.r),
                           mid(bl.color.g, br.color.g, tl.color.g, tr.color.g),
                           mid(bl.color.b, br.color.b, tl.color.b, tr.color.b),
                           mid(bl.color.a, br.color.a, tl.color.a, tr.color.a));
    // Walks the outline bottom left, bottom right, top right, top left, and joins each side to the
    // centre.
    const DrawVertex fan[12] = {centre, bl, br, centre, br, tr, centre, tr, tl, centre, tl, bl};
    triangles(fan, 12, texture, blend);
}

// Held vertices and clips are emptied together with the commands, which refer to them by index.
// The clear colour is queued as an ordinary unclipped fill, so cull() can cut away whatever part
// of it later drawing hides.
void RenderSink::beginFrame(const Color4B& clear)
{
    m_commands.clear();
    m_held.clear();
    m_clips.clear();
    m_clip = -1;
    m_holding = m_renderer != nullptr;
    Command c;
    c.blend = BlendMode::Replace;
    c.colour = clear;
    c.dst = PixelRect{0, 0, m_width, m_height};
    send(c);
}

// While holding, SDL's clip is left alone and the rectangle is only recorded; each command takes
// the index current when it is sent, with -1 meaning no clip.
void RenderSink::setClip(const SDL_Rect* clip)
{
    if (!m_holding) {
        SDL_RenderSetClipRect(m_renderer, clip);
        return;
    }
    if (!clip) {
        m_clip = -1;
        return;
    }
    const PixelRect r = pixelRect(*clip);
    // Only the current clip is compared, so setting A, B and A again stores three entries, while
    // repeating A stores one.
    if (m_clip < 0 || m_clips[static_cast<std::size_t>(m_clip)].x0 != r.x0
        || m_clips[static_cast<std::size_t>(m_clip)].y0 != r.y0 || m_clips[static_cast<std::size_t>(m_clip)].x1 != r.x1
        || m_clips[static_cast<std::size_t>(m_clip)].y1 != r.y1) {
        m_clips.push_back(r);
        m_clip = static_cast<int>(m_clips.size()) - 1;
    }
}

void RenderSink::send(const Command& c)
{
    if (!holding()) {
        run(c, m_vertices.data());
        return;
    }
    m_commands.push_back(c);
    Command& held = m_commands.back();
    held.clip = m_clip;
    if (c.kind == Command::Kind::Geometry) {
        // Stored as an index because m_held may move in memory as it grows, which would leave a
        // pointer dangling.
        held.first = static_cast<uint32_t>(m_held.size());
        m_held.insert(m_held.end(), m_vertices.begin(), m_vertices.begin() + c.count);
    }
}

// A null part draws the whole command and leaves clipping to SDL or reach(). A given part is a
// rectangle already trimmed to the clip and target; cull() makes such parts only for fills and
// unscaled copies.
void RenderSink::run(const Command& c, const SDL_Vertex* vertices, const PixelRect* part)
{
    SDL_Rect dst = sdlRect(part ? *part : c.dst);
    switch (c.kind) {
    case Command::Kind::Copy: {
        const bool scaled = c.src.x1 - c.src.x0 != c.dst.x1 - c.dst.x0 || c.src.y1 - c.src.y0 != c.dst.y1 - c.dst.y0;
        if (m_flushing && m_pixels && copyItself(c, scaled, part))
            break;
        SDL_Rect src = sdlRect(c.src);
        // Shifts the source by as much as the part is shifted within the destination: if the copy
        // starts at x = 100 and the part at 130, a source x of 8 becomes 38.
        if (part) { // unscaled: the texels under the part
            src.x += part->x0 - c.dst.x0;
            src.y += part->y0 - c.dst.y0;
            src.w = dst.w;
            src.h = dst.h;
        }
        SDL_RenderCopy(m_renderer, c.texture->drawnWith(c.blend, c.opaque, c.colour, scaled), &src, &dst);
        break;
    }
    case Command::Kind::Fill:
        if (m_flushing && m_pixels && c.blend != BlendMode::Additive) {
            SDL_RenderFlush(m_renderer); // what SDL holds goes first
            // Direct writes do not pass through SDL's clip, so the rectangle has to be trimmed
            // here. m_stride counts pixels, not bytes.
            const PixelRect r = part ? *part : reach(c);
            if (replaces(c)) // SDL's own fill streams past the cache, and what is drawn over it then misses
                for (int y = r.y0; y < r.y1; ++y)
                    std::fill_n(m_pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_stride) + r.x0,
                                r.x1 - r.x0, SdlImage::pack(c.colour));
            else
                blendFill(m_pixels, m_stride, r, c.colour);
            break;
        }
        setFillBlend(c.blend, c.colour.a == 255);
        SDL_SetRenderDrawColor(m_renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderFillRect(m_renderer, &dst);
        break;
    case Command::Kind::Geometry: {
        SDL_Texture* drawn = nullptr;
        // The modulation is white because the vertices already carry the colours.
        if (c.texture)
            drawn = c.texture->drawnWith(c.blend, false, Color4B(255, 255, 255, 255));
        else
            setFillBlend(c.blend, c.opaque);
        SDL_RenderGeometry(m_renderer, drawn, vertices, static_cast<int>(c.count), nullptr, 0);
        break;
    }
    }
}

// Returns false before anything is drawn, so that run() can then hand the same copy to SDL.
bool RenderSink::copyItself(const Command& c, bool scaled, const PixelRect* part)
{
    if (!c.texture->texels())
        return false;
    // As SdlTexture::drawnWith sets SDL's blending.
    const CopyBlitter::Mode mode = c.blend == BlendMode::Replace || (c.blend == BlendMode::Normal && c.opaque)
                                     ? CopyBlitter::Mode::Replace
                                 : c.blend == BlendMode::Additive ? CopyBlitter::Mode::Add
                                                                  : CopyBlitter::Mode::Blend;
    if (!CopyBlitter::generic(mode, c.colour, scaled))
        return false;
    const PixelRect r = part ? *part : reach(c);
    // SDL cuts a scaled copy to its clip by texels of its own reckoning: such copies stay its.
    if (scaled && (r.x0 != c.dst.x0 || r.y0 != c.dst.y0 || r.x1 != c.dst.x1 || r.y1 != c.dst.y1))
        return false;
    SDL_RenderFlush(m_renderer); // what SDL holds goes first
    CopyBlitter::Copy copy;
    // Source and destination describe the whole command even when a part is drawn; the rectangle
    // passed to draw() is what narrows it, so no source offset is worked out here.
    copy.texels = c.texture->texels();
    copy.texelStride = c.texture->texelStride();
    copy.srcX = c.src.x0;
    copy.srcY = c.src.y0;
    copy.srcW = c.src.x1 - c.src.x0;
    copy.srcH = c.src.y1 - c.src.y0;
    copy.dstX = c.dst.x0;
    copy.dstY = c.dst.y0;
    copy.dstW = c.dst.x1 - c.dst.x0;
    copy.dstH = c.dst.y1 - c.dst.y0;
    copy.mode = mode;
    copy.mod = c.colour;
    m_blitter.draw(m_pixels, m_stride, copy, r.x0, r.y0, r.x1, r.y1);
    ++m_counts.copiesMade;
    return true;
}

// The pixels a command may change: its destination within the target and its clip. The result may
// be empty, which cull() uses to drop the command.
PixelRect RenderSink::reach(const Command& c) const
{
    PixelRect r = c.dst.intersect(PixelRect{0, 0, m_width, m_height});
    if (c.clip >= 0)
        r = r.intersect(m_clips[static_cast<std::size_t>(c.clip)]);
    return r;
}

bool RenderSink::replaces(const Command& c)
{
    // SDL writes these without blending: what was below does not show.
    switch (c.kind) {
    case Command::Kind::Copy:
        return c.blend == BlendMode::Replace || (c.blend == BlendMode::Normal && c.opaque);
    case Command::Kind::Fill:
        return c.blend == BlendMode::Replace || (c.blend == BlendMode::Normal && c.colour.a == 255);
    // The destination of geometry is only a bounding box that its triangles may not fill, so it
    // cannot be counted on to hide anything.
    case Command::Kind::Geometry:
        break;
    }
    return false;
}

// Goes from the last command to the first, so m_covers holds only what is drawn later than the
// command being looked at. The pieces come out in reverse drawing order, which flush() turns
// round.
void RenderSink::cull()
{
    m_pieces.clear();
    m_covers.clear();
    m_culled = Culled{};
    for (std::size_t i = m_commands.size(); i-- > 0;) {
        const Command& c = m_commands[i];
        const PixelRect r = reach(c);
        const auto index = static_cast<uint32_t>(i);
        if (r.empty())
            continue;
        if (!m_culling) {
            m_pieces.push_back(Piece{index, r, true});
            continue;
        }
        // Looks for one cover that hides the whole command. Several that hide it only together are
        // dealt with by the cutting below.
        if (std::any_of(m_covers.begin(), m_covers.end(), [&](const PixelRect& cover) { return contains(cover, r); })) {
            ++m_culled.commands;
            m_culled.pixels += area(r);
            continue;
        }
        // A fill or an unscaled copy draws each pixel alone: what covers hide is cut away.
        const bool cuttable =
            c.kind == Command::Kind::Fill
            || (c.kind == Command::Kind::Copy && c.src.x1 - c.src.x0 == c.dst.x1 - c.dst.x0
                && c.src.y1 - c.src.y0 == c.dst.y1 - c.dst.y0);
        PixelRect pieces[kMaxPieces];
        int count = 1;
        pieces[0] = r;
        if (cuttable) {
            for (const PixelRect& cover : m_covers) {
                for (int p = 0; p < count; ++p) {
                    const PixelRect hidden = pieces[p].intersect(cover);
                    // A cut swaps one piece for at most four, a net gain of three, so this test
                    // keeps the array within bounds. Skipping a cut is harmless: hidden pixels are
                    // merely drawn and then painted over.
                    if (area(hidden) < kMinCut || count + 3 > kMaxPieces)
                        continue;
                    // Splits into full-width strips above and below, and the two sides between
                    // them. A 100 by 100 piece with x and y 40 to 80 hidden leaves 4000 + 2000 +
                    // 1600 + 800 = 8400 pixels, which is 10000 less the 1600 hidden.
                    const PixelRect whole = pieces[p];
                    PixelRect parts[4] = {
                        PixelRect{whole.x0, whole.y0, whole.x1, hidden.y0},
                        PixelRect{whole.x0, hidden.y1, whole.x1, whole.y1},
                        PixelRect{whole.x0, hidden.y0, hidden.x0, hidden.y1},
                        PixelRect{hidden.x1, hidden.y0, whole.x1, hidden.y1},
                    };
                    // The piece gives way to what is left of it; those are not cut again by this cover.
                    pieces[p] = pieces[--count];
                    for (const PixelRect& part : parts)
                        if (!part.empty())
                            pieces[count++] = part;
                    // Slot p now holds another piece, so it has to be looked at again.
                    --p;
                    m_culled.pixels += area(hidden);
                }
            }
        }
        if (count == 1 && pieces[0].x0 == r.x0 && pieces[0].y0 == r.y0 && pieces[0].x1 == r.x1 && pieces[0].y1 == r.y1)
            m_pieces.push_back(Piece{index, r, true});
        else
            for (int p = 0; p < count; ++p)
                m_pieces.push_back(Piece{index, pieces[p], false});
        if (count == 0)
            ++m_culled.commands;
        // Done after the command's own test, or it would hide itself. The full reach is stored
        // even if the command was cut, because the missing parts lie under covers drawn later
        // still.
        if (replaces(c)) {
            if (m_covers.size() < kMaxCovers) {
                m_covers.push_back(r);
            } else {
                auto smallest = std::min_element(m_covers.begin(), m_covers.end(), [](const PixelRect& a, const PixelRect& b) {
                    return area(a) < area(b);
                });
                // Once the list is full, a larger cover takes the place of the smallest. Losing a
                // cover costs some culling but never changes the picture.
                if (area(*smallest) < area(r))
                    *smallest = r;
            }
        }
    }
}

// Does nothing unless a frame is being held, so a second call without beginFrame() draws nothing.
void RenderSink::flush()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_flushing = true;
    cull();
    // Matches neither a clip index nor -1, so the first piece always sets SDL's clip, whatever was
    // set before.
    int clip = -2;
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
        const Command& c = m_commands[it->command];
        // A part lies within its command's clip.
        const int wanted = it->whole ? c.clip : -1;
        if (wanted != clip) {
            if (wanted < 0) {
                SDL_RenderSetClipRect(m_renderer, nullptr);
            } else {
                const SDL_Rect r = sdlRect(m_clips[static_cast<std::size_t>(wanted)]);
                SDL_RenderSetClipRect(m_renderer, &r);
            }
            clip = wanted;
        }
        run(c, m_held.data() + c.first, it->whole ? nullptr : &it->part);
    }
    // Leaves SDL without a clip, so that commands run directly afterwards are not cut by the last
    // one used here.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_flushing = false;
}

// Example for one channel: d = 100, c = 200 and a = 128 give add = 100 and x = 100 * 127 = 12700.
// Then (12700 + 1 + 49) >> 8 = 49, and the result is 149.
void RenderSink::blendFill(uint32_t* pixels, int stride, const PixelRect& r, const Color4B& colour)
{
    // SDL: each channel d * (255 - a) / 255 + c * a / 255, alpha d * (255 - a) / 255 + a. Each
    // byte in 16 bits: d * (255 - a) <= 65025, and x / 255 is (x + 1 + (x >> 8)) >> 8 for such x.
    const unsigned a = colour.a;
    const auto inva = static_cast<uint16_t>(255 - a);
    // What each byte of an ARGB pixel gains, in memory order (little-endian: B, G, R, A).
    const uint8_t add[4] = {static_cast<uint8_t>(colour.b * a / 255), static_cast<uint8_t>(colour.g * a / 255),
                            static_cast<uint8_t>(colour.r * a / 255), static_cast<uint8_t>(a)};
    const int count = r.x1 - r.x0;
    for (int y = r.y0; y < r.y1; ++y) {
        auto* bytes = reinterpret_cast<uint8_t*>(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride)
                                                 + r.x0);
        for (int p = 0; p < count; ++p)
            for (int k = 0; k < 4; ++k) {
                // The sum cannot pass 255: the first term is at most 255 - a and the gain at most
                // a.
                const auto x = static_cast<uint16_t>(bytes[4 * p + k] * inva);
                bytes[4 * p + k] = static_cast<uint8_t>(((x + 1 + (x >> 8)) >> 8) + add[k]);
            }
    }
}

} // namespace engine
