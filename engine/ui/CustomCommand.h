#pragma once

#include <functional>

#include "ui/RenderCommand.h"

namespace engine {

// Runs its function when the renderer draws the frame's commands.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::Custom) {}
    void init(float globalZOrder) { m_globalZOrder = globalZOrder; }

    std::function<void()> func;
};

}  // namespace engine
