#pragma once

#include "scene/TransitionScene.h"

namespace engine {

// Reveals the incoming scene from the centre outwards. (Headless: timing only.)
class TransitionProgressInOut : public TransitionScene {
public:
    static TransitionProgressInOut* create(float duration, Scene* scene)
    {
        return make(new TransitionProgressInOut(), duration, scene);
    }

private:
    TransitionProgressInOut() = default;
};

} // namespace engine
