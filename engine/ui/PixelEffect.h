#pragma once

#include "base/Color.h"
#include "base/Mat4.h"

namespace engine {

// What a shader effect does to a sprite's pixels, as data, so that a back end without the
// shader (the software renderer) can draw it too. A ProgramState carries one (None unless set).
//
// ColorMatrix: every texel becomes matrix x (r, g, b, a); Mat4 is column-major, so column i
//   (m[4i .. 4i+3]) is what input channel i adds to output red, green, blue and alpha.
// Outline: transparent texels within `radius` (a fraction of the texture's width) of a texel
//   whose alpha reaches `threshold` / 2 take the outline colour; the rest stays.
struct PixelEffect {
    enum class Kind { None, ColorMatrix, Outline };

    Kind kind = Kind::None;
    Mat4 matrix;
    Color4F outlineColor;
    float radius = 0.f;
    float threshold = 0.f;

    static PixelEffect colorMatrix(const Mat4& matrix);
    static PixelEffect outline(const Color4F& color, float radius, float threshold);

    // matrix x colour, each channel clamped to 0..1.
    static Color4F applyColorMatrix(const Mat4& matrix, const Color4F& color);
    // Red, green and blue all become 0.3 r + 0.59 g + 0.11 b; alpha stays.
    static Mat4 greyMatrix();

    bool operator==(const PixelEffect& o) const;
    bool operator!=(const PixelEffect& o) const { return !(*this == o); }
};

}  // namespace engine
