/*
 * Works out which part of a sprite a percentage reveals. The setters clamp their input, so
 * getVisibleRect can count on a percentage in 0..100 and on midpoint and rates in 0..1. The sprite
 * is held by reference and not added as a child, which is why draw passes the call on to it.
 */
#include "ui/ProgressTimer.h"

#include <algorithm>
#include "ui/CreateMacros.h"

namespace engine {
namespace {

float clamp01(float v) { return std::max(0.f, std::min(1.f, v)); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    ENGINE_RETURN_CREATED(ProgressTimer, initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    // The size is copied at this moment; call setSprite again if the sprite's size changes.
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { m_percentage = std::max(0.f, std::min(100.f, percentage)); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) { m_midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { m_barChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y)); }

Rect ProgressTimer::getVisibleRect() const {
    const float alpha = m_percentage / 100.f;
    // Along an axis with change rate r the bar shows a span of (1 - r) + alpha r around the
    // midpoint, pushed back inside 0..1 when it sticks out.
    auto span = [&](float mid, float rate, float& lo, float& hi) {
        // Midpoint 0, rate 1 and 25 percent give half = 0.125 and a span of -0.125..0.125, which
        // is pushed to 0..0.25: on a 200 wide sprite, the left 50. With rate 0 the span is the
        // whole axis at any percentage.
        const float half = ((1.f - rate) + alpha * rate) / 2.f;
        lo = mid - half;
        hi = mid + half;
        if (lo < 0.f) {
            hi -= lo;
            lo = 0.f;
        }
        if (hi > 1.f) {
            lo -= hi - 1.f;
            hi = 1.f;
        }
        // The span is at most 1 long, so after the two pushes this only catches rounding.
        lo = clamp01(lo);
    };
    float x0, x1, y0, y1;
    span(m_midpoint.x, m_barChangeRate.x, x0, x1);
    span(m_midpoint.y, m_barChangeRate.y, y0, y1);
    const Size s = getContentSize();
    return Rect(x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height);
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform) {
    // At 0 percent nothing is drawn; above it the whole sprite is, as getVisibleRect does not
    // limit this call.
    if (m_sprite && m_percentage > 0.f) m_sprite->draw(renderer, transform);
}

}  // namespace engine
