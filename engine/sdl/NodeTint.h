#pragma once

#include "base/Color.h"
#include "scene/Node.h"

namespace engine {

// Colours as a node shows them: its displayed colour and opacity applied.
class NodeTint {
public:
    static uint8_t mul(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

    // The node's displayed colour with its displayed opacity.
    static Color4B of(const Node& node)
    {
        const Color3B& c = node.getDisplayedColor();
        return Color4B(c.r, c.g, c.b, node.getDisplayedOpacity());
    }
    // A colour of the node's own (text, shapes) under the node's displayed colour and opacity.
    static Color4B apply(const Node& node, const Color4B& color)
    {
        const Color3B& c = node.getDisplayedColor();
        return Color4B(mul(color.r, c.r), mul(color.g, c.g), mul(color.b, c.b),
                       mul(color.a, node.getDisplayedOpacity()));
    }
};

} // namespace engine
