/*
 * Holds a stencil node that is not a child, so each scene event and visit that a child would get
 * from Node is passed on to it by hand here.
 */
#include "ui/ClippingNode.h"

#include <new>

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* c = create();
    if (c) c->setStencil(stencil);
    return c;
}

ClippingNode::~ClippingNode() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
    if (m_stencil == stencil) return;
    // The old stencil must leave before the pointer is replaced, since the assignment may drop its
    // last reference.
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    m_stencil = stencil;
    if (m_stencil && isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClippingNode::onExit() {
    if (m_stencil) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform) {
    if (!isVisible()) return;
    // The stencil gets this node's own transform applied, which places it in the same space as the
    // children.
    if (m_stencil) m_stencil->visit(renderer, parentTransform * getNodeToParentTransform());
    Node::visit(renderer, parentTransform);
}

}  // namespace engine
