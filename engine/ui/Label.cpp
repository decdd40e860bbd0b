/*
 * Turns a text and its font settings into placed lines and a content size. The factories fill in
 * the fields and end in setString. That and the setters that affect the layout call relayout,
 * which takes the measurements from metrics, wraps the text, aligns the lines and sets the node's
 * size. The lines are therefore up to date after each such call, and no separate update step is
 * needed.
 */
#include "ui/Label.h"

#include <algorithm>
#include <new>

#include "base/Log.h"
#include "textures/TextureCache.h"
#include "ui/BitmapFontFile.h"

namespace engine {
namespace {

// Last step of the factories. Fields that affect the layout must be set before it, since setString
// lays out at once. The label is autoreleased, so a caller that keeps it must retain it or add it
// to a parent.
Label* finish(Label* label, const std::string& text) {
    label->setString(text);
    label->autorelease();
    return label;
}

}  // namespace

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    relayout();
    return true;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* l = new (std::nothrow) Label();
    l->init();
    l->m_fontName = font;
    l->m_fontSize = fontSize;
    l->m_dimensions = dimensions;
    l->m_hAlign = hAlign;
    l->m_vAlign = vAlign;
    return finish(l, text);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    // Laid out first as a system font label with an empty font name, then again once the type is
    // TTF. Both types take the same branch in metrics, which depends on the font size alone.
    Label* l = createWithSystemFont(text, "", fontSize, dimensions, hAlign, vAlign);
    l->m_type = Type::TTF;
    l->m_fontFile = fontFile;
    l->relayout();
    return l;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign,
                               float maxLineWidth) {
    Label* l = new (std::nothrow) Label();
    l->init();
    l->m_type = Type::BMFont;
    l->m_fontFile = fntFile;
    l->m_hAlign = hAlign;
    l->m_maxLineWidth = maxLineWidth;
    BitmapFontFile font;
    if (BitmapFontFile::load(fntFile, font)) {
        l->m_bmfontLoaded = true;
        l->m_bmLineHeight = font.lineHeight;
        l->m_bmAdvances = std::move(font.advances);
        // A file without a positive size leaves the default size in place.
        if (font.size > 0) l->m_fontSize = font.size;
    } else {
        log(LogLevel::Warning, "label: cannot read bitmap font \"" + fntFile + "\"; using the default metrics");
    }
    return finish(l, text);
}

Label* Label::createWithCharMap(const std::string& charMapFile, float itemWidth, float itemHeight, char32_t startChar) {
    Label* l = new (std::nothrow) Label();
    l->init();
    l->m_type = Type::CharMap;
    l->m_fontFile = charMapFile;
    l->m_charMap = TextureCache::getInstance()->addImage(charMapFile);
    l->m_itemWidth = itemWidth;
    l->m_itemHeight = itemHeight;
    l->m_startChar = startChar;
    return finish(l, "");
}

// Chooses the measurements for the label's type. A bitmap font whose file could not be read leaves
// the switch and is measured by font size like the system and TTF types. Once its file is loaded,
// the glyph table is used instead and the font size no longer affects the layout.
TextMetrics Label::metrics() const {
    switch (m_type) {
        case Type::CharMap:
            return TextMetrics::forCharMap(m_itemWidth, m_itemHeight);
        case Type::BMFont:
            if (m_bmfontLoaded) return TextMetrics::forGlyphTable(m_bmLineHeight, m_bmAdvances, 0.0f);
            break;
        default:
            break;
    }
    return TextMetrics::forFont(m_fontSize);
}

float Label::getLineHeight() const { return metrics().lineHeight(); }

void Label::relayout() {
    const TextMetrics m = metrics();
    const float wrap = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
    // An empty text has no lines, so its size is the dimensions, or 0 where they are not set.
    const std::vector<TextLine> lines = m_text.empty() ? std::vector<TextLine>() : m.layout(m_text, wrap);
    float widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    const float lineHeight = m.lineHeight();
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The maximum line width only wraps: without a dimension width the box shrinks to the widest
    // line.
    const Size size(m_dimensions.width > 0 ? m_dimensions.width : widest,
                    m_dimensions.height > 0 ? m_dimensions.height : blockHeight);
    // Upper edge of the block of lines, with y pointing up. For a height of 100 and two lines of
    // 20 the block is 40 high, so top is 100 for Top, 70 for Center and 40 for Bottom. With Center
    // the line origins are then at y 50 and 30. A block higher than the box is not cut: lines may
    // get a negative y.
    float top = size.height;
    if (m_vAlign == TextVAlignment::Center) top = (size.height + blockHeight) / 2.f;
    if (m_vAlign == TextVAlignment::Bottom) top = blockHeight;
    m_lines.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = 0;
        // In a box 100 wide, a line of 60 starts at x 20 when centred and at 40 when
        // right-aligned.
        if (m_hAlign == TextHAlignment::Center) x = (size.width - lines[i].width) / 2.f;
        if (m_hAlign == TextHAlignment::Right) x = size.width - lines[i].width;
        m_lines.push_back({lines[i].text, lines[i].width, Vec2(x, top - lineHeight * static_cast<float>(i + 1))});
    }
    setContentSize(size);
}

void Label::setString(const std::string& text) {
    m_text = text;
    relayout();
}

// No relayout, because the name plays no part in metrics.
void Label::setSystemFontName(const std::string& font) { m_fontName = font; }

void Label::setSystemFontSize(float size) {
    m_fontSize = size;
    relayout();
}

void Label::setTTFFont(const std::string& fontFile, float size) {
    m_type = Type::TTF;
    m_fontFile = fontFile;
    m_fontSize = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment a) { setAlignment(a, m_vAlign); }

void Label::setVerticalAlignment(TextVAlignment a) { setAlignment(m_hAlign, a); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlign = h;
    m_vAlign = v;
    relayout();
}

// Effects leave the layout and the content size alone. A size of 0 or less, such as the default
// -1, becomes 1.
void Label::enableOutline(const Color4B& color, int size) {
    m_outline = true;
    m_outlineColor = color;
    m_outlineSize = size > 0 ? size : 1;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = blur;
}

// The colours, the shadow offset and the blur keep their last values; only the flags and the
// outline size are reset.
void Label::disableEffect() {
    m_outline = false;
    m_outlineSize = 0;
    m_shadow = false;
}

}  // namespace engine
