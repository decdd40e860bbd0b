#pragma once

namespace engine {

class DrawNode;
class PaintContext;

// The shapes kept in a draw node: filled polygons and rectangles with their borders, dots, and
// segments with round ends.
class DrawNodePainter {
public:
    static constexpr int kCircleSegments = 32;

    static void paint(const DrawNode& node, const PaintContext& ctx);
};

} // namespace engine
