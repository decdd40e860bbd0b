#include "sdl/ProgressTimerPainter.h"

#include "sdl/NodeTint.h"
#include "sdl/PaintContext.h"
#include "sdl/PlaceholderPainter.h"
#include "sdl/SpritePainter.h"
#include "sdl/TextureStore.h"
#include "sdl/RenderSink.h"
#include "ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Clockwise degrees from straight up, in [0, 360); mirrored when the sweep runs the other way.
float angleOf(const Vec2& d, bool reverse)
{
    float a = std::atan2(reverse ? -d.x : d.x, d.y) * 180.f / kPi;
    if (a < 0.f)
        a += 360.f;
    return a;
}

// Where the ray from m at the given angle leaves the rectangle 0..w x 0..h.
Vec2 exitPoint(const Vec2& m, float degrees, bool reverse, float w, float h)
{
    const float r = degrees * kPi / 180.f;
    const Vec2 d((reverse ? -1.f : 1.f) * std::sin(r), std::cos(r));
    float t = 1e30f;
    if (d.x > 1e-6f)
        t = std::min(t, (w - m.x) / d.x);
    if (d.x < -1e-6f)
        t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f)
        t = std::min(t, (h - m.y) / d.y);
    if (d.y < -1e-6f)
        t = std::min(t, -m.y / d.y);
    if (t > 1e29f)
        t = 0.f;
    return Vec2(std::clamp(m.x + d.x * t, 0.f, w), std::clamp(m.y + d.y * t, 0.f, h));
}

} // namespace

void ProgressTimerPainter::paint(const ProgressTimer& timer, const PaintContext& ctx)
{
    const Sprite* sprite = timer.getSprite();
    if (!sprite || !sprite->getTexture() || timer.getPercentage() <= 0.f)
        return;
    const Size size = timer.getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const Texture* texture = sprite->getTexture();
    const SdlTexture* image = ctx.textures().textureFor(texture);
    if (!image) {
        if (texture->isPlaceholder() || !texture->getPath().empty())
            PlaceholderPainter::paint(timer, Rect(Vec2::ZERO, size),
                                      SpritePainter::placeholderName(*texture, sprite->getSpriteFrameName()), ctx);
        return;
    }
    const V3F_C4B_T2F_Quad& quad = sprite->getQuad();
    const Color4B tint = NodeTint::of(timer);
    // A point of the timer's rectangle, with the sprite's colour under the timer's.
    auto at = [&](const Vec2& p) {
        DrawVertex v = SpritePainter::lerp(quad, p.x / size.width, p.y / size.height);
        v.color = Color4B(NodeTint::mul(v.color.r, tint.r), NodeTint::mul(v.color.g, tint.g),
                          NodeTint::mul(v.color.b, tint.b), NodeTint::mul(v.color.a, tint.a));
        return v;
    };
    const BlendMode blend = blendModeFor(sprite->getBlendFunc());

    if (timer.getType() == ProgressTimer::Type::Bar) {
        const Rect r = timer.getVisibleRect();
        if (r.size.width <= 0 || r.size.height <= 0)
            return;
        const float x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
        ctx.quad(at(Vec2(x0, y0)), at(Vec2(x1, y0)), at(Vec2(x0, y1)), at(Vec2(x1, y1)), image, blend);
        return;
    }

    const float sweep = timer.getSweepDegrees();
    const bool reverse = timer.isReverseDirection();
    const Vec2 m(timer.getMidpoint().x * size.width, timer.getMidpoint().y * size.height);
    // The corners in sweep order, then the sector's outline: where the sweep starts, every
    // corner it has passed, where it ends.
    std::pair<float, Vec2> corners[4];
    std::size_t count = 0;
    for (const Vec2& c : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)}) {
        const Vec2 d = c - m;
        if (d.x != 0.f || d.y != 0.f)
            corners[count++] = std::make_pair(angleOf(d, reverse), c);
    }
    // An insertion sort of at most four (GCC's array-bounds check misreads std::sort's
    // sixteen-element insertion run over a four-element array).
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && corners[j].first < corners[j - 1].first; --j)
            std::swap(corners[j], corners[j - 1]);
    std::vector<DrawVertex>& outline = ctx.sink().outline();
    outline.clear();
    outline.push_back(at(m));
    outline.push_back(at(exitPoint(m, 0.f, reverse, size.width, size.height)));
    for (std::size_t i = 0; i < count; ++i) {
        if (corners[i].first > 0.f && corners[i].first < sweep)
            outline.push_back(at(corners[i].second));
    }
    outline.push_back(at(exitPoint(m, std::min(sweep, 360.f), reverse, size.width, size.height)));
    ctx.fan(outline.data(), outline.size(), image, blend);
}

} // namespace engine
