#pragma once

namespace engine {

class LayerColor;
class LayerGradient;
class PaintContext;

// Colour layers fill their content size; gradient layers shade from the start colour to the
// end colour along their vector (compressed: the colours reach the corners).
class LayerPainter {
public:
    static void paint(const LayerColor& layer, const PaintContext& ctx);
    static void paint(const LayerGradient& layer, const PaintContext& ctx);
};

} // namespace engine
