#pragma once

#include "scene/TransitionScene.h"

namespace engine {

// Reveals the incoming scene with tiles fading from the bottom up. (Headless: timing only.)
class TransitionFadeUp : public TransitionScene {
public:
    static TransitionFadeUp* create(float duration, Scene* scene)
    {
        return make(new TransitionFadeUp(), duration, scene);
    }

private:
    TransitionFadeUp() = default;
};

} // namespace engine
