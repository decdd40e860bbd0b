/*
 * Describes a pixel effect as plain values and does the colour arithmetic for it. The factories
 * set the kind and just the fields that kind uses; comparison looks at those same fields, so a new
 * kind or field needs both places changed.
 */
#include "ui/PixelEffect.h"

#include <algorithm>

namespace engine {

PixelEffect PixelEffect::colorMatrix(const Mat4& matrix)
{
    PixelEffect effect;
    effect.kind = Kind::ColorMatrix;
    effect.matrix = matrix;
    return effect;
}

PixelEffect PixelEffect::outline(const Color4F& color, float radius, float threshold)
{
    PixelEffect effect;
    effect.kind = Kind::Outline;
    effect.outlineColor = color;
    effect.radius = radius;
    effect.threshold = threshold;
    return effect;
}

Color4F PixelEffect::applyColorMatrix(const Mat4& matrix, const Color4F& color)
{
    const float in[4] = {color.r, color.g, color.b, color.a};
    float out[4];
    for (int row = 0; row < 4; ++row) {
        float sum = 0.f;
        // Each output channel is a row of the matrix times the input. With greyMatrix, pure red
        // (1, 0, 0, 1) gives (0.3, 0.3, 0.3, 1).
        for (int column = 0; column < 4; ++column)
            sum += matrix.get(row, column) * in[column];
        out[row] = std::clamp(sum, 0.f, 1.f);
    }
    return Color4F(out[0], out[1], out[2], out[3]);
}

Mat4 PixelEffect::greyMatrix()
{
    Mat4 grey;
    // The weights add up to 1, so white stays white. Only the upper-left 3x3 part is written;
    // alpha passes through because the rest keeps the default matrix's values.
    const float weights[3] = {0.3f, 0.59f, 0.11f};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            grey.set(row, column, weights[column]);
    return grey;
}

bool PixelEffect::operator==(const PixelEffect& o) const
{
    if (kind != o.kind)
        return false;
    // Fields the kind does not use are skipped: two None effects are equal whatever their matrices
    // hold.
    switch (kind) {
    case Kind::None:
        return true;
    case Kind::ColorMatrix:
        return matrix == o.matrix;
    case Kind::Outline:
        return outlineColor.r == o.outlineColor.r && outlineColor.g == o.outlineColor.g &&
               outlineColor.b == o.outlineColor.b && outlineColor.a == o.outlineColor.a && radius == o.radius &&
               threshold == o.threshold;
    }
    return false;
}

}  // namespace engine
