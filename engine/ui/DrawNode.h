/*
 * Declares a node that records shapes as plain data, which callers can read back or test against a
 * point.
 */
#pragma once

#include <vector>

#include "scene/Node.h"

namespace engine {

// Keeps the shapes drawn into it (in node space) until cleared.
class DrawNode : public Node {
public:
    struct Primitive {
        // Polygon is the default, and drawPolygon relies on it by not setting a shape.
        enum class Shape { SolidRect, Rect, Polygon, Dot, Segment } shape = Shape::Polygon;
        // Corners in order for rectangles and polygons, the centre for a dot, both ends for a
        // segment.
        std::vector<Vec2> points;
        Color4F fill;
        Color4F border;
        float borderWidth = 0.0f;
        // Used by dots and segments; for a segment it is half the thickness.
        float radius = 0.0f;
    };

    ENGINE_CREATE_FUNC(DrawNode)

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawSolidPoly(const Vec2* vertices, int count, const Color4F& fill);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void clear() { m_primitives.clear(); }

    // Refers to the live list, so later draw calls and clear show through it.
    const std::vector<Primitive>& getPrimitives() const { return m_primitives; }
    // True when a filled shape covers the point (node space).
    bool coversPoint(const Vec2& point) const;

protected:
    DrawNode() = default;
    std::vector<Primitive> m_primitives;
};

}  // namespace engine
