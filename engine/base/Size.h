/*
 * Holds a width and height in floats with component-wise arithmetic, and converts from a Vec2 only
 * when asked explicitly.
 */
#pragma once

#include "base/Vec2.h"

namespace engine {

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    explicit Size(const Vec2& v) : width(v.x), height(v.y) {}

    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    Size operator*(float s) const { return {width * s, height * s}; }
    // A zero divisor is not checked; in IEEE floats it yields infinity or NaN.
    Size operator/(float s) const { return {width / s, height / s}; }
    // Exact comparison, so results that differ by rounding are unequal.
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

} // namespace engine
