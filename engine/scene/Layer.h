#pragma once

#include "scene/Node.h"

namespace engine {

// A node the size of the window whose position names its bottom-left corner.
class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;

protected:
    Layer() = default;
};

} // namespace engine
