/*
 * Pairs the factors by which OpenGL blending scales the source and destination colours, with named
 * presets that Types.cpp defines and exact comparison of both factors.
 */
#pragma once

namespace engine {

// Blend factors use the OpenGL values.
namespace blend {
constexpr unsigned ZERO = 0;
constexpr unsigned ONE = 1;
constexpr unsigned SRC_COLOR = 0x0300;
constexpr unsigned ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned SRC_ALPHA = 0x0302;
constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned DST_ALPHA = 0x0304;
constexpr unsigned ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned DST_COLOR = 0x0306;
constexpr unsigned ONE_MINUS_DST_COLOR = 0x0307;
} // namespace blend

// A default-constructed value equals ALPHA_PREMULTIPLIED, so it suits colours already multiplied
// by their alpha; with straight alpha the source has to be scaled by SRC_ALPHA instead.
struct BlendFunc {
    unsigned src = blend::ONE;
    unsigned dst = blend::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;                 // ONE, ZERO
    static const BlendFunc ALPHA_PREMULTIPLIED;     // ONE, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED; // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;                // SRC_ALPHA, ONE
};

} // namespace engine
