/*
 * Checks rectangles, matrices and colours against small values worked out by hand, mostly at their
 * edge cases.
 */
#include "base/Types.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TypesTest, RectContainsEdgesAndIntersects)
{
    // Spans x 10 to 110 and y 20 to 70. The edges belong to the rectangle, so touching at the
    // corner (110, 70) already counts as an intersection.
    Rect r(10, 20, 100, 50);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 20)));
    EXPECT_TRUE(r.containsPoint(Vec2(110, 70)));
    EXPECT_FALSE(r.containsPoint(Vec2(110.5f, 70)));
    EXPECT_FALSE(r.containsPoint(Vec2(50, 19.9f)));
    EXPECT_TRUE(r.intersectsRect(Rect(110, 70, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(111, 0, 5, 100)));
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 110, 70));
}

TEST(TypesTest, MatrixInverseAndTransform)
{
    Mat4 m = Mat4::translation(30, -5) * Mat4::rotationZ(0.7f) * Mat4::scaling(2, 3);
    Vec2 p(4, 9);
    Vec2 back = m.getInversed().transformPoint(m.transformPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    Vec2 turned = Mat4::rotationZ(3.14159265f / 2).transformPoint(Vec2(1, 0));
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    float zeros[16] = {};
    // A matrix without an inverse gives back the identity.
    EXPECT_TRUE(Mat4(zeros).getInversed().isIdentity()); // singular
}

TEST(TypesTest, ColourConversions)
{
    // 0.5 * 255 = 127.5 is rounded to 128, where cutting off would give 127; 0.2 * 255 = 51.
    EXPECT_EQ(Color4B(Color4F(1.f, 0.5f, 0.f, 0.2f)), Color4B(255, 128, 0, 51));
    EXPECT_EQ(Color3B(Color4B(1, 2, 3, 4)), Color3B(1, 2, 3));
    Color4F f(Color3B(255, 0, 51), 0.5f);
    EXPECT_FLOAT_EQ(f.b, 0.2f);
    EXPECT_EQ(BlendFunc::ALPHA_NON_PREMULTIPLIED.src, blend::SRC_ALPHA);
}
