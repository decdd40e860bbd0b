/*
 * Represents colours as bytes or floats and converts between the forms. Conversions that take a
 * single colour are explicit, because going to bytes rounds and going to three channels drops
 * alpha. The out-of-line conversions and the named constants live in Types.cpp.
 */
#pragma once

#include <cstdint>

namespace engine {

// Declared ahead because Color3B names both types in its constructors before they are defined.
struct Color4B;
struct Color4F;

// Colours in three bytes, four bytes and four floats (0..1).
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA, GRAY;
};

// Opaque white by default; the constructor from Color3B needs an alpha from the caller, as three
// bytes carry none.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, GRAY;
};

// Channels are stored as given, without clamping to 0..1, and equality is exact float comparison.
struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    Color4F(const Color3B& c, float aa);
    explicit Color4F(const Color4B& c);
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE, BLACK, RED, GREEN, BLUE;
};

} // namespace engine
