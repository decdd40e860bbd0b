/*
 * Draws a translucent magenta box with a solid border and a centred name, all under the node's
 * displayed colour and opacity. Sizes meant in canvas pixels are divided by the pixel scale,
 * because PaintContext takes node units.
 */
#include "sdl/PlaceholderPainter.h"

#include "sdl/NodeTint.h"
#include "sdl/PaintContext.h"
#include "sdl/SdlTexture.h"
#include "sdl/TextStore.h"

#include <cmath>

namespace engine {

void PlaceholderPainter::paint(const Node& node, const Rect& box, std::string_view name, const PaintContext& ctx)
{
    const float k = ctx.pixelScale();
    // The scale is a divisor below.
    if (k <= 0.f)
        return;
    ctx.rect(box, NodeTint::apply(node, Color4B(255, 0, 255, 96)));
    const Color4B border = NodeTint::apply(node, Color4B(255, 0, 255, 255));
    const float x0 = box.origin.x, y0 = box.origin.y;
    const float x1 = x0 + box.size.width, y1 = y0 + box.size.height;
    const float line = 1.f / k; // one pixel
    // Each band is centred half a line inside the box, so its outer edge meets the box's edge. At
    // scale 2 a line is 0.5 points thick and the bottom one covers y0..y0 + 0.5.
    ctx.band(Vec2(x0, y0 + line / 2), Vec2(x1, y0 + line / 2), line, border);
    ctx.band(Vec2(x0, y1 - line / 2), Vec2(x1, y1 - line / 2), line, border);
    ctx.band(Vec2(x0 + line / 2, y0), Vec2(x0 + line / 2, y1), line, border);
    ctx.band(Vec2(x1 - line / 2, y0), Vec2(x1 - line / 2, y1), line, border);

    const SdlTexture* text = ctx.text().line("", static_cast<int>(kNameSize), 0, name);
    if (!text)
        return;
    // The name keeps its pixel size, shrunk to fit the box.
    float w = static_cast<float>(text->width()) / k, h = static_cast<float>(text->height()) / k;
    // Width alone decides the shrinking, and height follows in proportion. An 80 x 12 pixel text
    // at scale 2 measures 40 x 6 points; in a box 20 wide it becomes 20 x 3.
    if (w > box.size.width && w > 0.f) {
        h *= box.size.width / w;
        w = box.size.width;
    }
    const Rect at(x0 + (box.size.width - w) / 2, y0 + (box.size.height - h) / 2, w, h);
    ctx.image(at, *text, NodeTint::apply(node, Color4B::WHITE));
}

} // namespace engine
