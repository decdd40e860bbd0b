#pragma once

#include "scene/Node.h"

namespace engine {

// The root of a node tree the director runs; the size of the window.
class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
