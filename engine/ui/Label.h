#pragma once

#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "scene/Node.h"
#include "textures/Texture.h"
#include "ui/TextMetrics.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A text in the system font, a TTF font, a bitmap font or a character map. Headless: nothing is
// rasterised; lines and the content size come from TextMetrics (see there for the model).
//
// Content size: the dimensions where they are not 0; otherwise the widest line and the lines'
// total height. Lines wrap at the dimensions' width, else at the maximum line width (0: only at
// line breaks). Anchor (0.5, 0.5).
class Label : public Node {
public:
    enum class Type { SystemFont, TTF, BMFont, CharMap };
    struct Line {
        std::string text;
        float width = 0.0f;
        Vec2 origin;  // bottom-left of the line's box in node space
    };
    static constexpr float kDefaultFontSize = 20.0f;

    ENGINE_CREATE_FUNC(Label)
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);
    // The font file is recorded, not opened (metrics come from the model).
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    // Metrics from the ".fnt" file; a missing file logs a warning and uses the model at the
    // default size.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlign = TextHAlignment::Left, float maxLineWidth = 0);
    // Characters from `startChar` on are cells of itemWidth x itemHeight in the image.
    static Label* createWithCharMap(const std::string& charMapFile, float itemWidth, float itemHeight,
                                    char32_t startChar);

    bool init() override;

    Type getLabelType() const { return m_type; }
    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    // System and TTF fonts.
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return m_fontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return m_fontSize; }
    void setTTFFont(const std::string& fontFile, float size);
    const std::string& getFontFile() const { return m_fontFile; }
    // Bitmap font or character-map image.
    const std::string& getCharMapFile() const { return m_fontFile; }
    Texture* getCharMapTexture() const { return m_charMap.get(); }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    void setWidth(float width) { setDimensions(width, m_dimensions.height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }
    void setHorizontalAlignment(TextHAlignment a);
    void setVerticalAlignment(TextVAlignment a);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    TextVAlignment getVerticalAlignment() const { return m_vAlign; }

    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }

    void enableOutline(const Color4B& color, int size = -1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    // Removes outline and shadow.
    void disableEffect();
    bool isOutlineEnabled() const { return m_outline; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    int getOutlineSize() const { return m_outlineSize; }
    bool isShadowEnabled() const { return m_shadow; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlurRadius() const { return m_shadowBlur; }

    // Lays the text out now (it always is already; kept for callers that ask).
    void updateContent() { relayout(); }
    const std::vector<Line>& getLines() const { return m_lines; }
    int getStringNumLines() const { return static_cast<int>(m_lines.size()); }
    float getLineHeight() const;

protected:
    Label() = default;
    TextMetrics metrics() const;
    void relayout();

    Type m_type = Type::SystemFont;
    std::string m_text;
    std::string m_fontName;
    std::string m_fontFile;
    float m_fontSize = kDefaultFontSize;
    Size m_dimensions;
    float m_maxLineWidth = 0.0f;
    TextHAlignment m_hAlign = TextHAlignment::Left;
    TextVAlignment m_vAlign = TextVAlignment::Top;
    Color4B m_textColor = Color4B::WHITE;
    bool m_outline = false;
    Color4B m_outlineColor;
    int m_outlineSize = 0;
    bool m_shadow = false;
    Color4B m_shadowColor;
    Size m_shadowOffset;
    int m_shadowBlur = 0;
    // Bitmap fonts and character maps.
    RefPtr<Texture> m_charMap;
    float m_itemWidth = 0, m_itemHeight = 0;
    char32_t m_startChar = 0;
    bool m_bmfontLoaded = false;
    float m_bmLineHeight = 0;
    std::map<char32_t, float> m_bmAdvances;
    std::vector<Line> m_lines;
};

}  // namespace engine
