/*
 * Draws a sprite's quad through the paint context, with the texture the store holds for it and any
 * pixel effect applied. When the store has no texture, a named placeholder box takes its place, or
 * nothing at all for a blank texture.
 */
#include "sdl/SpritePainter.h"

#include "sdl/PaintContext.h"
#include "sdl/PlaceholderPainter.h"
#include "sdl/TextureStore.h"
#include "sprites/Sprite.h"
#include "ui/ProgramState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

DrawVertex fromQuad(const V3F_C4B_T2F& v)
{
    return PaintContext::vertex(Vec2(v.x, v.y), Color4B(v.r, v.g, v.b, v.a), v.u, v.v);
}

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

} // namespace

DrawVertex SpritePainter::lerp(const V3F_C4B_T2F_Quad& q, float s, float t)
{
    // Bilinear: first along s on the bottom and top edges, then along t between the two results.
    // With corners bl 0, br 10, tl 20, tr 30 and s = t = 0.5 that gives 5 and 25, then 15.
    auto at = [&](float bl, float br, float tl, float tr) { return mix(mix(bl, br, s), mix(tl, tr, s), t); };
    auto byte = [&](uint8_t bl, uint8_t br, uint8_t tl, uint8_t tr) {
        return static_cast<uint8_t>(std::lround(at(bl, br, tl, tr)));
    };
    DrawVertex v;
    v.x = at(q.bl.x, q.br.x, q.tl.x, q.tr.x);
    v.y = at(q.bl.y, q.br.y, q.tl.y, q.tr.y);
    v.color = Color4B(byte(q.bl.r, q.br.r, q.tl.r, q.tr.r), byte(q.bl.g, q.br.g, q.tl.g, q.tr.g),
                      byte(q.bl.b, q.br.b, q.tl.b, q.tr.b), byte(q.bl.a, q.br.a, q.tl.a, q.tr.a));
    v.u = at(q.bl.u, q.br.u, q.tl.u, q.tr.u);
    v.v = at(q.bl.v, q.br.v, q.tl.v, q.tr.v);
    return v;
}

std::string_view SpritePainter::placeholderName(const Texture& texture, const std::string& frameName)
{
    if (!frameName.empty())
        return frameName;
    const std::string_view path = texture.getPath();
    if (texture.isPlaceholder())
        return path;
    // "ui/hero.png" gives "hero.png"; a path without a slash is returned whole. The view points
    // into existing text, which must outlive it.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void SpritePainter::paint(const Sprite& sprite, const PaintContext& ctx)
{
    const Texture* texture = sprite.getTexture();
    if (!texture)
        return;
    const V3F_C4B_T2F_Quad& q = sprite.getQuad();
    // A program state's pixel effect (grey, colour matrix, outline) is drawn from a filtered copy.
    const ProgramState* state = sprite.getProgramState();
    const PixelEffect none;
    if (const SdlTexture* image = ctx.textures().textureFor(texture, state ? state->getPixelEffect() : none)) {
        ctx.quad(fromQuad(q.bl), fromQuad(q.br), fromQuad(q.tl), fromQuad(q.tr), image,
                 blendModeFor(sprite.getBlendFunc()));
        return;
    }
    // A texture that has no path and is no placeholder has nothing to name, so it is skipped.
    if (texture->isPlaceholder() || !texture->getPath().empty()) {
        const Rect box(q.bl.x, q.bl.y, q.tr.x - q.bl.x, q.tr.y - q.bl.y);
        PlaceholderPainter::paint(sprite, box, placeholderName(*texture, sprite.getSpriteFrameName()), ctx);
    }
}

} // namespace engine
