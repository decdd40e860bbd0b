/*
 * Keeps its fill in the colour and opacity fields inherited from Node, so setColor and setOpacity
 * change the fill, and adds a blend function and size helpers.
 */
#pragma once

#include "scene/Layer.h"

namespace engine {

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    // Goes through setContentSize, so the anchor in points is recomputed too.
    void changeWidth(float width) { setContentSize(Size(width, m_contentSize.height)); }
    void changeHeight(float height) { setContentSize(Size(m_contentSize.width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }

protected:
    LayerColor() = default;
    // The fill is stored without its alpha multiplied in, which this default matches.
    BlendFunc m_blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
