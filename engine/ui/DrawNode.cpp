/*
 * Stores each drawn shape as a primitive and answers whether a point lies on a filled one. The
 * draw methods only append, so shapes stay in drawing order. The point test uses the distance to a
 * dot or segment and a crossing count for the other shapes.
 */
#include "ui/DrawNode.h"

#include <algorithm>

namespace engine {
namespace {

// Counts the edges crossed by a ray going right from the point; an odd count means inside. For a
// square from 0 to 10, the point (5, 5) crosses only the side at x = 10, while (15, 5) crosses
// none.
bool insidePolygon(const std::vector<Vec2>& p, const Vec2& q) {
    bool in = false;
    // j trails i and starts at the last vertex, so the closing edge is tested too.
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Only edges with ends on different sides of q.y pass, which also skips level edges and
        // keeps the division below from dividing by zero.
        if (((p[i].y > q.y) != (p[j].y > q.y)) &&
            (q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)) {
            in = !in;
        }
    }
    return in;
}

}  // namespace

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive p;
    p.shape = Primitive::Shape::SolidRect;
    // The corners go round the rectangle in order, as the crossing test needs.
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.fill = color;
    m_primitives.push_back(p);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive p;
    p.shape = Primitive::Shape::Rect;
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.border = color;
    p.borderWidth = 1.0f;
    // With a fill alpha of zero, coversPoint passes over the outline, even for points within it.
    p.fill = Color4F(0, 0, 0, 0);
    m_primitives.push_back(p);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!vertices || count < 3) return;
    Primitive p;
    p.points.assign(vertices, vertices + count);
    p.fill = fill;
    p.border = border;
    p.borderWidth = borderWidth;
    m_primitives.push_back(p);
}

void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& fill) {
    drawPolygon(vertices, count, fill, 0.0f, Color4F(0, 0, 0, 0));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    Primitive p;
    p.shape = Primitive::Shape::Dot;
    p.points = {position};
    p.radius = radius;
    p.fill = color;
    m_primitives.push_back(p);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Primitive p;
    p.shape = Primitive::Shape::Segment;
    p.points = {from, to};
    p.radius = radius;
    p.fill = color;
    m_primitives.push_back(p);
}

bool DrawNode::coversPoint(const Vec2& point) const {
    for (const Primitive& p : m_primitives) {
        if (p.fill.a <= 0.f) continue;
        switch (p.shape) {
            case Primitive::Shape::Dot:
                if (p.points[0].distance(point) <= p.radius) return true;
                break;
            case Primitive::Shape::Segment: {
                const Vec2 d = p.points[1] - p.points[0];
                const float len2 = d.lengthSquared();
                // Position of the nearest point along the segment, held to its ends. From (0, 0)
                // to (10, 0), the point (12, 0) gives 120 / 100, cut to 1, so a radius of 2 just
                // covers it. A segment of zero length acts as a dot.
                const float t = len2 > 0 ? std::max(0.f, std::min(1.f, (point - p.points[0]).dot(d) / len2)) : 0.f;
                if ((p.points[0] + d * t).distance(point) <= p.radius) return true;
                break;
            }
            default:
                if (insidePolygon(p.points, point)) return true;
                break;
        }
    }
    return false;
}

}  // namespace engine
