/*
 * Plain two-float vector with component-wise arithmetic, also available under the name Point. The
 * compound operators change the object in place, while the other operators and methods return a
 * result and leave it as it was.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing distances when the other side is squared too.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    Vec2 getNormalized() const
    {
        float len = length();
        // A zero vector has no direction, so it yields (0, 0) instead of a division by zero.
        return len > 0.f ? Vec2(x / len, y / len) : Vec2();
    }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15.
    Vec2 lerp(const Vec2& to, float t) const { return *this + (to - *this) * t; }
    bool fuzzyEquals(const Vec2& o, float eps) const
    {
        // Each axis is tested alone, so with eps 1 the points (0, 0) and (1, 1) match although
        // they are about 1.41 apart.
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }

    // Only declared here, because the struct is incomplete inside its own body; the constants need
    // a definition in one source file.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

using Point = Vec2;

} // namespace engine
