/*
 * Counts a node, then has the node draw itself through this renderer.
 */
#include "scene/Renderer.h"

#include "scene/Node.h"

namespace engine {

void Renderer::drawNode(Node* node, const Mat4& transform)
{
    ++m_drawnNodes;
    node->draw(this, transform);
}

} // namespace engine
