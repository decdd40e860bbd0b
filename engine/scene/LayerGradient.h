/*
 * Describes a gradient on top of a colour layer: the start colour is the node's own colour, while
 * the opacities of the two ends are fields separate from the node's opacity.
 */
#pragma once

#include "scene/LayerColor.h"

namespace engine {

// A colour layer shading from a start colour to an end colour along a vector.
class LayerGradient : public LayerColor {
public:
    ENGINE_CREATE_FUNC(LayerGradient)
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);

    bool init() override;
    using LayerColor::initWithColor;
    // Overloads the base forms rather than overriding them; without the using-declaration above it
    // would hide them.
    virtual bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);

    // The real colour, not the displayed one that a cascading parent may have tinted.
    const Color3B& getStartColor() const { return m_realColor; }
    // Goes through setColor, so cascading applies; setEndColor touches only its own field.
    void setStartColor(const Color3B& color) { setColor(color); }
    const Color3B& getEndColor() const { return m_endColor; }
    void setEndColor(const Color3B& color) { m_endColor = color; }
    uint8_t getStartOpacity() const { return m_startOpacity; }
    void setStartOpacity(uint8_t opacity) { m_startOpacity = opacity; }
    uint8_t getEndOpacity() const { return m_endOpacity; }
    void setEndOpacity(uint8_t opacity) { m_endOpacity = opacity; }
    const Vec2& getVector() const { return m_vector; }
    void setVector(const Vec2& vector) { m_vector = vector; }
    bool isCompressedInterpolation() const { return m_compressedInterpolation; }
    void setCompressedInterpolation(bool compressed) { m_compressedInterpolation = compressed; }

protected:
    LayerGradient() = default;
    Color3B m_endColor = Color3B::BLACK;
    uint8_t m_startOpacity = 255;
    uint8_t m_endOpacity = 255;
    Vec2 m_vector{0.f, -1.f};
    bool m_compressedInterpolation = true;
};

} // namespace engine
