/*
 * Builds a colour layer in two steps, construction and then initWithColor, with every init path
 * ending in the three-argument form.
 */
#include "scene/LayerColor.h"

#include "scene/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    // The layer is not autoreleased yet, so a failed one is deleted directly.
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Alpha 0, so a layer made without a colour starts out transparent.
bool LayerColor::init()
{
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init())
        return false;
    m_displayedColor = m_realColor = Color3B(color);
    m_displayedOpacity = m_realOpacity = color.a;
    // Must follow Layer::init, which has already set the window's size; this replaces it.
    setContentSize(Size(width, height));
    return true;
}

} // namespace engine
