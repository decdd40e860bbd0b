#ifndef ZRN_FRAMEWORK_ZRN_RICHTEXT_H
#define ZRN_FRAMEWORK_ZRN_RICHTEXT_H

#include "base/Types.h"
#include "ui/RichText.h"

#include <string>

// A text run of the rich-text mark-up: "{rrggbb|text}" shows text in the colour given by six
// hexadecimal digits (red, green, blue); anything else is shown as it stands, in white.
// Every element uses the font MESSAGEFONT, tag -1 and opacity 255.
class ZRN_RichElementText : public engine::RichElementText
{
public:
    static ZRN_RichElementText* createWithItems(const std::string& text, const engine::Color3B& color, float fontSize);
    // A run in the mark-up (see resolvRichText).
    static ZRN_RichElementText* createWithString(const std::string& markup, float fontSize);

    // Six hexadecimal digits into a colour; false (colour untouched) for anything else.
    static bool parseColor(const std::string& digits, engine::Color3B& color);
    // out = "{" + the colour as "%02x%02x%02x" + "|" + text + "}".
    static void convert2RichText(const std::string& text, const engine::Color3B& color, std::string& out);
    // A run "{rrggbb|text}" gives its text and colour; any other run gives itself in white, and
    // so does the text of a run whose colour is not six hexadecimal digits.
    static void resolvRichText(const std::string& run, std::string& text, engine::Color3B& color);

    virtual bool initWithString(const std::string& markup, float fontSize);

protected:
    ZRN_RichElementText() = default;

private:
    bool initWithItems(const std::string& text, const engine::Color3B& color, float fontSize);
};

// A label whose text may hold colour runs of the mark-up above. After setRichText the text is
// laid out at once and the widget stands at (0, 0) for its caller to place.
//
// On one row (content adapt on, the default) each element's lower-left corner stands at
// y = -(the highest element so far) / 2 and the real size is (sum of widths, highest element).
// Wrapping (content adapt off; the custom size gives the width) the rows, as high as their
// highest element, stack down from the total height, each row followed by the vertical space;
// the real size is (the custom width, the sum of row heights).
class ZRN_RichText : public engine::RichText
{
public:
    ENGINE_CREATE_FUNC(ZRN_RichText)

    // Font size of the elements later texts make.
    virtual void setFontSize(float fontSize);
    // Replaces the elements by those of the mark-up and lays them out. Plain runs are white;
    // an unclosed "{" drops the rest of the text.
    virtual void setRichText(const std::string& text);
    virtual const engine::Size& getRealSize() const;
    // A text that cannot open, close or split a run: the mark-up characters "{", "}" and "|"
    // become their full-width forms.
    static std::string escapeMarkup(const std::string& text);

protected:
    ZRN_RichText() = default;

    void formarRenderers() override;

private:
    float m_fFontSize = 24.f;
    engine::Size m_realSize;
};

#endif
