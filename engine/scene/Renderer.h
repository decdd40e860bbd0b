#pragma once

#include "base/Mat4.h"

#include <cstddef>

namespace engine {

class Node;

// Receives the visible nodes of every frame in draw order. The headless renderer only
// counts; a drawing back end derives from it.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() { m_drawnNodes = 0; }
    virtual void endFrame() {}
    // Called by Node::visit for every visible node, after its lower children.
    virtual void drawNode(Node* node, const Mat4& transform);

    std::size_t getDrawnNodeCount() const { return m_drawnNodes; }

private:
    std::size_t m_drawnNodes = 0;
};

} // namespace engine
