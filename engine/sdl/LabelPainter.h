#pragma once

namespace engine {

class Label;
class PaintContext;

// A label's lines, each rasterised in its font and placed in the line box the label's layout
// gave it (by its horizontal alignment, centred vertically), under its shadow and outline.
// Bitmap fonts and character maps are drawn in the default font, sized to their line height.
class LabelPainter {
public:
    static void paint(const Label& label, const PaintContext& ctx);
};

} // namespace engine
