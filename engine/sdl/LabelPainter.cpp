/*
 * Draws a label line by line, laying shadow, outline and fill over one another in that order. Line
 * textures come from the text store at a size in canvas pixels, so their measures are divided by
 * the pixel scale to get back to label units.
 */
#include "sdl/LabelPainter.h"

#include "sdl/NodeTint.h"
#include "sdl/PaintContext.h"
#include "sdl/SdlTexture.h"
#include "sdl/TextStore.h"
#include "ui/Label.h"
#include "ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LabelPainter::paint(const Label& label, const PaintContext& ctx)
{
    const float k = ctx.pixelScale();
    if (k <= 0.f || label.getLines().empty())
        return;
    const bool ownFont = label.getLabelType() == Label::Type::TTF;
    static const std::string systemFont;
    const std::string& font = ownFont ? label.getFontFile() : systemFont;
    const bool bitmap = label.getLabelType() == Label::Type::BMFont || label.getLabelType() == Label::Type::CharMap;
    // Bitmap labels get the font size whose lines would be as high as theirs.
    const float points =
        bitmap ? label.getLineHeight() / TextMetrics::forFont(1.f).lineHeight() : label.getSystemFontSize();
    // A size of 24 at scale 1.5 asks for 36 pixels. Text that would need more than 512 is drawn at
    // 512 and so comes out smaller, as it is not stretched afterwards.
    const int pixels = std::clamp(static_cast<int>(std::lround(points * k)), 1, 512);
    // An enabled outline stays at least one pixel wide, even where the scale would round it to 0.
    const int outline = label.isOutlineEnabled() ? std::max(1, static_cast<int>(std::lround(label.getOutlineSize() * k))) : 0;
    const float lineHeight = label.getLineHeight();

    for (const Label::Line& line : label.getLines()) {
        const SdlTexture* fill = ctx.text().line(font, pixels, 0, line.text);
        if (!fill)
            continue;
        const float w = static_cast<float>(fill->width()) / k, h = static_cast<float>(fill->height()) / k;
        // The texture's width may differ from the laid out width. For a line of 100 and a texture
        // of 90, centring moves it by 5 and right alignment by 10.
        float x = line.origin.x;
        if (label.getHorizontalAlignment() == TextHAlignment::Center)
            x += (line.width - w) / 2.f;
        else if (label.getHorizontalAlignment() == TextHAlignment::Right)
            x += line.width - w;
        const float y = line.origin.y + (lineHeight - h) / 2.f;
        const Rect box(x, y, w, h);

        if (label.isShadowEnabled()) {
            const Size& off = label.getShadowOffset();
            ctx.image(Rect(x + off.width, y + off.height, w, h), *fill, NodeTint::apply(label, label.getShadowColor()));
        }
        if (outline > 0) {
            if (const SdlTexture* rim = ctx.text().line(font, pixels, outline, line.text)) {
                // Moves the rim up and left by its own thickness to keep it around the fill: 3
                // pixels at scale 1.5 are 2 units.
                const float grow = static_cast<float>(outline) / k;
                ctx.image(Rect(x - grow, y - grow, static_cast<float>(rim->width()) / k,
                               static_cast<float>(rim->height()) / k),
                          *rim, NodeTint::apply(label, label.getOutlineColor()));
            }
        }
        ctx.image(box, *fill, NodeTint::apply(label, label.getTextColor()));
    }
}

} // namespace engine
