#pragma once

#include "sdl/ClassCache.h"

#include <cstdint>

namespace engine {

class PaintContext;

// Paints what one node shows itself (not its children), by its kind. Nodes that show nothing
// of their own (plain nodes, layers, scenes, menus, clipping nodes) paint nothing. The kind is
// found once per class: casting every node of every frame would cost more than most drawing.
class NodePainter {
public:
    void paint(const Node& node, const PaintContext& ctx);

private:
    enum class Kind : uint8_t { None, Sprite, Label, NineSlice, ProgressTimer, LayerGradient, LayerColor, DrawNode };
    static Kind find(const Node& node);

    ClassCache<Kind> m_kinds;
};

} // namespace engine
