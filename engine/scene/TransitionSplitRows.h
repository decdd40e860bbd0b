#pragma once

#include "scene/TransitionScene.h"

namespace engine {

// Slides the rows of the outgoing scene apart. (Headless: timing only.)
class TransitionSplitRows : public TransitionScene {
public:
    static TransitionSplitRows* create(float duration, Scene* scene)
    {
        return make(new TransitionSplitRows(), duration, scene);
    }

private:
    TransitionSplitRows() = default;
};

} // namespace engine
