/*
 * Defines the shared constants and the out-of-line maths of the basic value types: rectangle
 * union, colour conversion and 4x4 matrices. Colours pass between bytes and floats by a factor of
 * 255. Matrices are column-major and multiply column vectors, so in a product the right-hand
 * matrix acts first; the factories start from the identity and fill in only the cells they need.
 */
#include "base/Types.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

const Vec2 Vec2::ZERO(0.f, 0.f);
// Anchors are fractions of a width and height with y pointing up, so 0,0 is bottom left and 1,1 is
// top right.
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.f, 0.f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.f, 1.f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.f, 0.f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.f, 1.f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.f);

const Size Size::ZERO(0.f, 0.f);
const Rect Rect::ZERO(0.f, 0.f, 0.f, 0.f);

Rect Rect::unionWithRect(const Rect& r) const
{
    // Smallest rectangle covering both: (0,0,10,10) and (20,5,10,10) give (0,0,30,15). An empty
    // rectangle still counts as a point, so a union with ZERO stretches to the origin.
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

namespace {
uint8_t toByte(float f)
{
    // Clamping comes first, since values beyond 0..1 would not fit a byte. Rounding rather than
    // truncating lets a byte survive the trip through float and back; 0.5 becomes 127.5 and then
    // 128.
    return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f));
}
} // namespace

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
// The alpha is already a float and is taken as it is, while the colour bytes are scaled: 127
// becomes about 0.498.
Color4F::Color4F(const Color3B& c, float aa) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(aa) {}
Color4F::Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

// The constexpr constructors let these constants be set up before any run-time initialisation, so
// static objects elsewhere can read them.
const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::GRAY(166, 166, 166);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);

const Color4F Color4F::WHITE(1.f, 1.f, 1.f, 1.f);
const Color4F Color4F::BLACK(0.f, 0.f, 0.f, 1.f);
const Color4F Color4F::RED(1.f, 0.f, 0.f, 1.f);
const Color4F Color4F::GREEN(0.f, 1.f, 0.f, 1.f);
const Color4F Color4F::BLUE(0.f, 0.f, 1.f, 1.f);

const BlendFunc BlendFunc::DISABLE{blend::ONE, blend::ZERO};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
// Here the source colour is multiplied by its alpha during blending; using it on premultiplied
// colours would apply alpha twice and darken soft edges.
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{blend::SRC_ALPHA, blend::ONE};

Mat4::Mat4()
{
    std::memset(m, 0, sizeof(m));
    // The diagonal cells, at column * 4 + row with both equal.
    m[0] = m[5] = m[10] = m[15] = 1.f;
}

Mat4::Mat4(const float* columnMajor)
{
    // Copies 16 floats, so the pointer must not be null and must refer to at least that many.
    std::memcpy(m, columnMajor, sizeof(m));
}

Mat4 Mat4::translation(float x, float y, float z)
{
    Mat4 r;
    // Cells 12 to 14 are the top three rows of the last column, which is added to a point
    // unscaled.
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::scaling(float x, float y, float z)
{
    Mat4 r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

Mat4 Mat4::rotationZ(float radians)
{
    Mat4 r;
    float c = std::cos(radians);
    float s = std::sin(radians);
    // The first column is where the x axis lands: at 90 degrees c is 0 and s is 1, so (1,0) turns
    // to (0,1), counter-clockwise with y up.
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const
{
    // Built in a separate matrix because both operands are read until the end. Translation(10,0)
    // times scaling(2,2) scales first and takes (1,1) to (12,2).
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k)
                sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

bool Mat4::operator==(const Mat4& o) const
{
    // Compares the raw bytes, so there is no tolerance: matrices that differ only by rounding are
    // unequal.
    return std::memcmp(m, o.m, sizeof(m)) == 0;
}

Vec2 Mat4::transformPoint(const Vec2& p) const
{
    // The point is taken to have z = 0, so the third column plays no part, and the resulting z is
    // not computed.
    float x = m[0] * p.x + m[4] * p.y + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[13];
    float w = m[3] * p.x + m[7] * p.y + m[15];
    // Affine matrices give w = 1 and need no division; w = 0 has no finite point, so x and y are
    // returned undivided.
    if (w != 0.f && w != 1.f)
        return Vec2(x / w, y / w);
    return Vec2(x, y);
}

Mat4 Mat4::getInversed() const
{
    // Adjugate by cofactor expansion, divided by the determinant.
    const float* a = m;
    // Holds the transposed cofactors, laid out like m, so that the matrix times inv equals the
    // determinant times the identity. For scaling(2,4), inv[0] is 4*1*1 = 4.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing cofactors already computed. For scaling(2,4) this is
    // 2*4 = 8, and the first cell of the result is 4/8 = 0.5.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // Only an exact 0 counts as singular; a tiny determinant still divides and gives very large
    // cells. Callers cannot tell this fallback from the inverse of an identity matrix.
    if (det == 0.f)
        return Mat4();
    Mat4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

} // namespace engine
