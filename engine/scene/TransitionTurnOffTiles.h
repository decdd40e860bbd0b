#pragma once

#include "scene/TransitionScene.h"

namespace engine {

// Turns the tiles of the outgoing scene off in random order. (Headless: timing only.)
class TransitionTurnOffTiles : public TransitionScene {
public:
    static TransitionTurnOffTiles* create(float duration, Scene* scene)
    {
        return make(new TransitionTurnOffTiles(), duration, scene);
    }

private:
    TransitionTurnOffTiles() = default;
};

} // namespace engine
