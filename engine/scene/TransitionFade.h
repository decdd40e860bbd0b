#pragma once

#include "base/Color.h"
#include "scene/LayerColor.h"
#include "scene/TransitionScene.h"

namespace engine {

// Fades out to a colour over the first half, then in from it to the incoming scene. Drawn
// as the visible scene under a full-screen curtain of the colour.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    const Color3B& getFadeColor() const { return m_color; }
    // The curtain's opacity now: 0 at both ends, 255 halfway.
    uint8_t getCurtainOpacity() const;

    void visit(Renderer* renderer, const Mat4& parentTransform) override;

private:
    TransitionFade() = default;
    Color3B m_color = Color3B::BLACK;
    RefPtr<LayerColor> m_curtain;
};

} // namespace engine
