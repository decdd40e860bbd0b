/*
 * Draws a nine-slice sprite as up to nine textured quads. frameQuad turns the frame's pixel
 * rectangle into texture coordinates and is the one place that allows for a rotated frame. paint
 * then cuts the frame at fractions taken from the insets, pairs each cell of that grid with a
 * rectangle from getSliceRects, and interpolates the cell's texture coordinates from the quad.
 */
#include "sdl/NineSlicePainter.h"

#include "sdl/NodeTint.h"
#include "sdl/PaintContext.h"
#include "sdl/PlaceholderPainter.h"
#include "sdl/SpritePainter.h"
#include "sdl/TextureStore.h"
#include "sprites/NineSliceSprite.h"

#include <algorithm>

namespace engine {

// Divides the frame's rectangle by the texture's pixel size. A 20 x 10 frame at (40, 0) in a 100 x
// 50 texture spans u 0.4..0.6 and v 0..0.2; rotated, it spans u 0.4..0.5 and v 0..0.4, and moving
// right along the sprite moves down the texture. Without a texture of positive size the
// coordinates stay 0..1.
V3F_C4B_T2F_Quad NineSlicePainter::frameQuad(const SpriteFrame& frame)
{
    V3F_C4B_T2F_Quad q;
    const Rect& r = frame.getRect();
    const Texture* texture = frame.getTexture();
    float l = 0, right = 1, top = 0, bottom = 1;
    if (texture && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        const float w = static_cast<float>(texture->getPixelsWide());
        const float h = static_cast<float>(texture->getPixelsHigh());
        // A rotated frame lies in the texture turned a quarter, its width along the texture's y.
        const float rw = frame.isRotated() ? r.size.height : r.size.width;
        const float rh = frame.isRotated() ? r.size.width : r.size.height;
        l = r.origin.x / w;
        right = (r.origin.x + rw) / w;
        top = r.origin.y / h;
        bottom = (r.origin.y + rh) / h;
    }
    auto set = [](V3F_C4B_T2F& v, float x, float y, float u, float vv) {
        v.x = x;
        v.y = y;
        v.u = u;
        v.v = vv;
    };
    const float x1 = r.size.width, y1 = r.size.height;
    if (frame.isRotated()) {
        set(q.bl, 0, 0, l, top);
        set(q.br, x1, 0, l, bottom);
        set(q.tl, 0, y1, right, top);
        set(q.tr, x1, y1, right, bottom);
    } else {
        set(q.bl, 0, 0, l, bottom);
        set(q.br, x1, 0, right, bottom);
        set(q.tl, 0, y1, l, top);
        set(q.tr, x1, y1, right, top);
    }
    return q;
}

void NineSlicePainter::paint(const NineSliceSprite& sprite, const PaintContext& ctx)
{
    const SpriteFrame* frame = sprite.getSpriteFrame();
    if (!frame || !frame->getTexture())
        return;
    const Texture* texture = frame->getTexture();
    const SdlTexture* image = ctx.textures().textureFor(texture);
    if (!image) {
        if (texture->isPlaceholder() || !texture->getPath().empty())
            PlaceholderPainter::paint(sprite, Rect(Vec2::ZERO, sprite.getContentSize()),
                                      SpritePainter::placeholderName(*texture, sprite.getSpriteFrameName()), ctx);
        return;
    }
    const V3F_C4B_T2F_Quad source = frameQuad(*frame);
    const Size size = frame->getRect().size;
    // The insets are divided by these sizes below.
    if (size.width <= 0 || size.height <= 0)
        return;
    const NineSliceSprite::Insets& in = sprite.getInsets();
    auto part = [](float v, float whole) { return std::clamp(v / whole, 0.f, 1.f); };
    // Cut positions as fractions of the frame. With a width of 30 and insets of 10 they are 0,
    // 1/3, 2/3, 1. Where the insets overlap, as with 20 and 20, max holds the second cut at 2/3,
    // so the middle column narrows to nothing instead of running backwards.
    const float xs[4] = {0, part(in.left, size.width), std::max(part(in.left, size.width), 1 - part(in.right, size.width)), 1};
    const float ys[4] = {0, part(in.bottom, size.height),
                         std::max(part(in.bottom, size.height), 1 - part(in.top, size.height)), 1};
    const Color4B tint = NodeTint::of(sprite);
    const std::array<Rect, 9> slices = sprite.getSliceRects();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Row 0 pairs with ys[0]..ys[1], the bottom strip, so the slices must come bottom row
            // first, left to right.
            const Rect& d = slices[row * 3 + col];
            if (d.size.width <= 0 || d.size.height <= 0)
                continue;
            auto corner = [&](float s, float t, float x, float y) {
                // Only u and v are used from the interpolated vertex: frameQuad sets no colours,
                // so the tint is given here.
                const DrawVertex uv = SpritePainter::lerp(source, s, t);
                return PaintContext::vertex(Vec2(x, y), tint, uv.u, uv.v);
            };
            const float x0 = d.origin.x, y0 = d.origin.y, x1 = x0 + d.size.width, y1 = y0 + d.size.height;
            const DrawVertex bl = corner(xs[col], ys[row], x0, y0), br = corner(xs[col + 1], ys[row], x1, y0);
            const DrawVertex tl = corner(xs[col], ys[row + 1], x0, y1), tr = corner(xs[col + 1], ys[row + 1], x1, y1);
            ctx.quad(bl, br, tl, tr, image, BlendMode::Normal);
        }
    }
}

} // namespace engine
