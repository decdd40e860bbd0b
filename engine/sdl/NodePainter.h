#pragma once

namespace engine {

class Node;
class PaintContext;

// Paints what one node shows itself (not its children), by its kind. Nodes that show nothing
// of their own (plain nodes, layers, scenes, menus, clipping nodes) paint nothing.
class NodePainter {
public:
    static void paint(const Node& node, const PaintContext& ctx);
};

} // namespace engine
