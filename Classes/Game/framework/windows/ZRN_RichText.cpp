/*
 * Turns a marked-up string into coloured text elements and lays them out. setRichText cuts the
 * string into plain pieces and {...} runs, each piece becomes an element with its own colour, and
 * formarRenderers places the resulting renderers and records their extent in m_realSize. The font
 * size has to be set before the text, because elements take it when they are made.
 */
#include "framework/windows/ZRN_RichText.h"

#include "framework/windows/ZRN_Fonts.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace
{
const engine::Color3B kPlainColor(255, 255, 255);

// Gives 0 to 15 for a digit in either case, and -1 for any other character, which parseColor takes
// as a failure.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// ---------------------------------------------------------------- ZRN_RichElementText

ZRN_RichElementText* ZRN_RichElementText::createWithItems(const std::string& text, const engine::Color3B& color,
                                                          float fontSize)
{
    // The nothrow form yields null when memory runs out, hence the test before init. The caller
    // gets an autoreleased element and must retain it or hand it to a container to keep it.
    ZRN_RichElementText* element = new (std::nothrow) ZRN_RichElementText();
    if (element && element->initWithItems(text, color, fontSize))
    {
        element->autorelease();
        return element;
    }
    delete element;
    return nullptr;
}

ZRN_RichElementText* ZRN_RichElementText::createWithString(const std::string& markup, float fontSize)
{
    ZRN_RichElementText* element = new (std::nothrow) ZRN_RichElementText();
    if (element && element->initWithString(markup, fontSize))
    {
        element->autorelease();
        return element;
    }
    delete element;
    return nullptr;
}

bool ZRN_RichElementText::initWithItems(const std::string& text, const engine::Color3B& color, float fontSize)
{
    return init(-1, color, 255, text, MESSAGEFONT, fontSize);
}

bool ZRN_RichElementText::initWithString(const std::string& markup, float fontSize)
{
    std::string text;
    engine::Color3B color;
    resolvRichText(markup, text, color);
    return initWithItems(text, color, fontSize);
}

bool ZRN_RichElementText::parseColor(const std::string& digits, engine::Color3B& color)
{
    if (digits.size() != 6)
        return false;
    int channel[3];
    for (int i = 0; i < 3; ++i)
    {
        const int high = hexValue(digits[2 * i]);
        const int low = hexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        // Two digits make one byte: "7f" gives 7 * 16 + 15 = 127. The channels are gathered first
        // so that a bad digit in a later pair leaves the colour unchanged.
        channel[i] = high * 16 + low;
    }
    color = engine::Color3B(static_cast<uint8_t>(channel[0]), static_cast<uint8_t>(channel[1]),
                            static_cast<uint8_t>(channel[2]));
    return true;
}

void ZRN_RichElementText::convert2RichText(const std::string& text, const engine::Color3B& color, std::string& out)
{
    // Six digits and the terminating zero need 7 bytes. The colour (255, 128, 0) becomes "ff8000".
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", color.r, color.g, color.b);
    // The text goes in unescaped, and setRichText ends a run at the first "}", so text that may
    // hold one should pass through escapeMarkup first.
    out = "{" + std::string(digits) + "|" + text + "}";
}

void ZRN_RichElementText::resolvRichText(const std::string& run, std::string& text, engine::Color3B& color)
{
    // White is set before parsing because parseColor does not touch the colour when it fails.
    color = kPlainColor;
    text = run;
    if (run.size() < 2 || run.front() != '{' || run.back() != '}')
        return;
    const std::size_t bar = run.find('|');
    if (bar == std::string::npos)
        return;
    parseColor(run.substr(1, bar - 1), color);
    // The bar lies between the two braces, so neither length can wrap below zero. For
    // "{ff0000|Hi}" the size is 11 and the bar is at 7, leaving 11 - 7 - 2 = 2 characters from
    // index 8.
    text = run.substr(bar + 1, run.size() - bar - 2);
}

// ---------------------------------------------------------------- ZRN_RichText

void ZRN_RichText::setFontSize(float fontSize)
{
    m_fFontSize = fontSize;
}

// p is the start of what is still unread. "a{ff0000|b}c" gives a plain "a", then the run from 1 to
// 10, then a plain "c" from 11.
void ZRN_RichText::setRichText(const std::string& text)
{
    removeAllElements();
    std::size_t p = 0;
    for (;;)
    {
        const std::size_t open = text.find('{', p);
        if (open == std::string::npos)
            break;
        if (open != p)
        {
            pushBackElement(ZRN_RichElementText::createWithItems(text.substr(p, open - p), kPlainColor, m_fFontSize));
            // Moving p onto the brace makes the next pass find open == p and read the run.
            p = open;
            continue;
        }
        const std::size_t close = text.find('}', p);
        if (close == std::string::npos)
        {
            // An unclosed run: the rest of the text is dropped.
            p = std::string::npos;
            break;
        }
        pushBackElement(ZRN_RichElementText::createWithString(text.substr(p, close - p + 1), m_fFontSize));
        p = close + 1;
    }
    // When the text is empty or ends with a run, p equals its size and substr gives an empty
    // string, so an empty element is still added.
    if (p != std::string::npos)
        pushBackElement(ZRN_RichElementText::createWithItems(text.substr(p), kPlainColor, m_fFontSize));
    formatText();
}

const engine::Size& ZRN_RichText::getRealSize() const
{
    return m_realSize;
}

void ZRN_RichText::formarRenderers()
{
    if (isIgnoreContentAdaptWithSize())
    {
        float x = 0.f;
        float highest = 0.f;
        for (engine::Node* renderer : m_elementRenders.front())
        {
            const engine::Size& size = renderer->getContentSize();
            highest = std::max(highest, size.height);
            renderer->setAnchorPoint(engine::Vec2(0.f, 0.f));
            // Renderers follow each other from x = 0: widths 40 and 25 stand at 0 and 40 and give
            // a real width of 65.
            renderer->setPosition(x, -highest / 2.f);
            addProtectedChild(renderer, 1);
            x += size.width;
        }
        m_realSize = engine::Size(x, highest);
    }
    else
    {
        // The total is needed before any row is placed, since y counts down from it. Rows 20 and
        // 30 high without vertical space get y = 30 and y = 0.
        float total = 0.f;
        for (const engine::RefVector<engine::Node>& row : m_elementRenders)
            total += rowHeight(row);
        float y = total;
        for (const engine::RefVector<engine::Node>& row : m_elementRenders)
        {
            y -= rowHeight(row) + getVerticalSpace();
            placeRow(row, y);
        }
        m_realSize = engine::Size(getContentSize().width, total);
    }
    setVirtualRendererSize(m_realSize);
    setContentSize(m_realSize);
    m_elementRenders.clear();
    updateContentSizeWithTextureSize(m_realSize);
    setPosition(0.f, 0.f);
}

std::string ZRN_RichText::escapeMarkup(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // Working byte by byte is sound for UTF-8, whose multi-byte characters contain no ASCII bytes.
    // Each replacement takes three bytes, so the result can outgrow the reserved size.
    for (char c : text)
    {
        if (c == '{')
            out += "\xef\xbd\x9b";
        else if (c == '}')
            out += "\xef\xbd\x9d";
        else if (c == '|')
            out += "\xef\xbd\x9c";
        else
            out += c;
    }
    return out;
}
