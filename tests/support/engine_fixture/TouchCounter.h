#pragma once

#include "scene/Layer.h"

// A full-screen layer that claims every touch reaching it: laid under the nodes of a test,
// its count tells which touches passed through them.
class TouchCounter : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TouchCounter)
    bool init() override;
    int touches = 0;

protected:
    TouchCounter() = default;
};
