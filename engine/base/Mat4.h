#pragma once

#include "base/Vec2.h"

namespace engine {

// 4x4 float matrix, column-major (m[column * 4 + row]) as OpenGL expects.
struct Mat4 {
    float m[16];

    Mat4(); // identity
    explicit Mat4(const float* columnMajor);

    static Mat4 identity() { return Mat4(); }
    static Mat4 translation(float x, float y, float z = 0.f);
    static Mat4 scaling(float x, float y, float z = 1.f);
    // Rotation about the z axis; positive radians turn counter-clockwise.
    static Mat4 rotationZ(float radians);

    Mat4 operator*(const Mat4& o) const;
    Mat4& operator*=(const Mat4& o) { return *this = *this * o; }
    bool operator==(const Mat4& o) const;
    bool operator!=(const Mat4& o) const { return !(*this == o); }

    Vec2 transformPoint(const Vec2& p) const;
    // The inverse; identity when the matrix is singular.
    Mat4 getInversed() const;
    bool isIdentity() const { return *this == Mat4(); }

    float get(int row, int column) const { return m[column * 4 + row]; }
    void set(int row, int column, float value) { m[column * 4 + row] = value; }
};

} // namespace engine
