/*
 * Sets up a gradient by initialising the base colour layer with the start colour, then storing the
 * end colour, both opacities and the vector beside it.
 */
#include "scene/LayerGradient.h"

namespace engine {

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end)
{
    // Points straight down, as y grows upwards.
    return create(start, end, Vec2(0.f, -1.f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector)
{
    auto* layer = new LayerGradient();
    if (layer->initWithColor(start, end, vector)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerGradient::init()
{
    return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255), Vec2(0.f, -1.f));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector)
{
    // Alpha is forced to 255 so the node's own opacity starts full; start.a goes into
    // m_startOpacity instead.
    if (!LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255)))
        return false;
    m_endColor = Color3B(end);
    m_startOpacity = start.a;
    m_endOpacity = end.a;
    m_vector = vector;
    return true;
}

} // namespace engine
