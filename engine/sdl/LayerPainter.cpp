/*
 * Paints a colour layer as one tinted rectangle and a gradient layer as one quad, with colours
 * worked out at its four corners and blended between them when drawn.
 */
#include "sdl/LayerPainter.h"

#include "scene/LayerGradient.h"
#include "sdl/NodeTint.h"
#include "sdl/PaintContext.h"

#include <cmath>

namespace engine {

void LayerPainter::paint(const LayerColor& layer, const PaintContext& ctx)
{
    ctx.rect(Rect(Vec2::ZERO, layer.getContentSize()), NodeTint::of(layer), blendModeFor(layer.getBlendFunc()));
}

void LayerPainter::paint(const LayerGradient& layer, const PaintContext& ctx)
{
    Vec2 u = layer.getVector();
    const float length = std::sqrt(u.x * u.x + u.y * u.y);
    // A zero vector gives no direction and could not be normalised, so nothing is drawn.
    if (length <= 0.f)
        return;
    const float c = std::sqrt(2.f);
    u = u / length;
    // Stretches the vector until its parts sum to the square root of 2, which takes the farthest
    // corners to shares of exactly 0 and 1. For (0, -1) the top corners get 1 and the bottom ones
    // 0; uncompressed they get about 0.85 and 0.15.
    if (layer.isCompressedInterpolation())
        u = u * (c / (std::fabs(u.x) + std::fabs(u.y)));
    const float opacity = layer.getDisplayedOpacity() / 255.f;
    const Color3B& s = layer.getDisplayedColor();
    const Color3B& e = layer.getEndColor();
    const float sa = layer.getStartOpacity() * opacity, ea = layer.getEndOpacity() * opacity;
    // The corner (sx, sy) of the square [-1, 1]^2 takes the start colour in the share of how
    // far against the vector it lies.
    auto corner = [&](float sx, float sy) {
        const float t = (c - (u.x * sx + u.y * sy)) / (2.f * c);
        auto mix = [&](float from, float to) {
            // Clamped first, since rounding in the share can push a channel just outside 0 to 255.
            return static_cast<uint8_t>(std::lround(std::fmin(255.f, std::fmax(0.f, to + (from - to) * t))));
        };
        return Color4B(mix(s.r, e.r), mix(s.g, e.g), mix(s.b, e.b), mix(sa, ea));
    };
    const Size& size = layer.getContentSize();
    const BlendMode blend = blendModeFor(layer.getBlendFunc());
    ctx.quad(PaintContext::vertex(Vec2(0, 0), corner(-1, -1)),
             PaintContext::vertex(Vec2(size.width, 0), corner(1, -1)),
             PaintContext::vertex(Vec2(0, size.height), corner(-1, 1)),
             PaintContext::vertex(Vec2(size.width, size.height), corner(1, 1)), nullptr, blend);
}

} // namespace engine
