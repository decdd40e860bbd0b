#pragma once

#include "base/Color.h"
#include "scene/TransitionScene.h"

namespace engine {

// Fades out to a colour, then into the incoming scene.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    const Color3B& getFadeColor() const { return m_color; }

private:
    TransitionFade() = default;
    Color3B m_color = Color3B::BLACK;
};

} // namespace engine
