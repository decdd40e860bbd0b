/*
 * Describes an axis-aligned rectangle by its origin, the corner with the smallest coordinates, and
 * a size. The other edges are computed on demand, and the tests build on them, so they assume a
 * width and height that are not negative.
 */
#pragma once

#include "base/Size.h"
#include "base/Vec2.h"

namespace engine {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges are inside.
    bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Looks for a gap on either axis. Touching edges count as overlap: x from 0 to 10 meets x from
    // 10 to 15, as 10 < 10 is false.
    bool intersectsRect(const Rect& r) const
    {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    // Exact float comparison, with no tolerance for rounding.
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    bool operator!=(const Rect& r) const { return !equals(r); }

    static const Rect ZERO;
};

} // namespace engine
