#pragma once

namespace engine {

// Something a node hands the renderer to draw this frame; it stays owned by the node.
class RenderCommand {
public:
    enum class Type { Custom, Triangles };

    virtual ~RenderCommand() = default;
    Type getType() const { return m_type; }
    float getGlobalZOrder() const { return m_globalZOrder; }

protected:
    explicit RenderCommand(Type type) : m_type(type) {}
    Type m_type;
    float m_globalZOrder = 0.0f;
};

}  // namespace engine
