/*
 * Turns the primitives kept in a draw node into fans and bands of triangles. Each colour goes from
 * floats to bytes and through the node's tint before the context draws with it. Primitives are
 * drawn in list order, so later ones lie over earlier ones, as a polygon's border lies over its
 * fill.
 */
#include "sdl/DrawNodePainter.h"

#include "sdl/NodeTint.h"
#include "sdl/PaintContext.h"
#include "sdl/RenderSink.h"
#include "ui/DrawNode.h"

#include <cmath>

namespace engine {

namespace {

Color4B toBytes(const Color4F& c)
{
    // Clamped before scaling, so the cast cannot wrap: 0.5 gives 128, 1.7 gives 255.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::fmin(1.f, std::fmax(0.f, v)) * 255.f)); };
    return Color4B(b(c.r), b(c.g), b(c.b), b(c.a));
}

void circle(const Vec2& centre, float radius, const Color4B& color, const PaintContext& ctx)
{
    if (radius <= 0.f)
        return;
    DrawVertex points[DrawNodePainter::kCircleSegments];
    for (int i = 0; i < DrawNodePainter::kCircleSegments; ++i) {
        // The points stand 11.25 degrees apart, so i = 8 is a quarter turn; the first is not
        // repeated at the end.
        const float a = 6.28318530718f * static_cast<float>(i) / DrawNodePainter::kCircleSegments;
        points[i] = PaintContext::vertex(centre + Vec2(std::cos(a), std::sin(a)) * radius, color);
    }
    ctx.fan(points, DrawNodePainter::kCircleSegments, nullptr, BlendMode::Normal);
}

} // namespace

void DrawNodePainter::paint(const DrawNode& node, const PaintContext& ctx)
{
    using Shape = DrawNode::Primitive::Shape;
    for (const DrawNode::Primitive& p : node.getPrimitives()) {
        const Color4B fill = NodeTint::apply(node, toBytes(p.fill));
        switch (p.shape) {
        case Shape::Dot:
            if (!p.points.empty())
                circle(p.points[0], p.radius, fill, ctx);
            break;
        case Shape::Segment:
            if (p.points.size() >= 2) {
                // The radius is half the line's width, so circles of that radius at both ends
                // round it off.
                ctx.band(p.points[0], p.points[1], p.radius * 2.f, fill);
                circle(p.points[0], p.radius, fill, ctx);
                circle(p.points[1], p.radius, fill, ctx);
            }
            break;
        default: {
            // Fewer than three points enclose no area, so neither fill nor border is drawn.
            if (p.points.size() < 3)
                break;
            if (fill.a > 0) {
                // This buffer belongs to the sink and is reused, so the points of an earlier
                // polygon have to be cleared first.
                std::vector<DrawVertex>& points = ctx.sink().outline();
                points.clear();
                for (const Vec2& v : p.points)
                    points.push_back(PaintContext::vertex(v, fill));
                ctx.fan(points.data(), points.size(), nullptr, BlendMode::Normal);
            }
            const Color4B border = NodeTint::apply(node, toBytes(p.border));
            if (p.borderWidth > 0.f && border.a > 0) {
                // The modulo closes the border: with 4 points, i = 3 joins the last point to point
                // 0.
                for (std::size_t i = 0; i < p.points.size(); ++i)
                    ctx.band(p.points[i], p.points[(i + 1) % p.points.size()], p.borderWidth, border);
            }
            break;
        }
        }
    }
}

} // namespace engine
