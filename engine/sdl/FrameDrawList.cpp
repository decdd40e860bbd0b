/*
 * Splits the nodes a frame visited into those shown and those that only shape a stencil, and sorts
 * the shown ones. The lists built by finish() point into m_items, so an add after it could leave
 * them dangling, and clear() must precede the next frame's adds.
 */
#include "sdl/FrameDrawList.h"

#include "ui/ClippingNode.h"

#include <algorithm>

namespace engine {

void FrameDrawList::clear()
{
    m_items.clear();
    m_shown.clear();
    m_stencils.clear();
    m_stencilItems.clear();
}

const Node* FrameDrawList::clipperOfStencil(const Node* node) const
{
    // The node itself is tested first, so a stencil's root counts as part of it. With stencils
    // inside stencils the innermost one wins.
    for (const Node* n = node; n; n = n->getParent()) {
        for (const auto& s : m_stencils) {
            if (s.first == n)
                return s.second;
        }
    }
    return nullptr;
}

void FrameDrawList::finish()
{
    for (const Item& item : m_items) {
        auto isClippingNode = [](const Node& n) { return dynamic_cast<const ClippingNode*>(&n) != nullptr; };
        if (m_clippingNodes.of(*item.node, isClippingNode)) {
            auto* clip = static_cast<const ClippingNode*>(item.node);
            if (clip->getStencil())
                m_stencils.emplace_back(clip->getStencil(), clip);
        }
    }
    // A second pass, because all stencils must be known before any node can be sorted out.
    for (const Item& item : m_items) {
        const Node* clipper = m_stencils.empty() ? nullptr : clipperOfStencil(item.node);
        if (clipper)
            m_stencilItems.emplace_back(clipper, &item);
        else
            m_shown.push_back(&item);
    }
    // Items lie in draw order in one array, so their addresses break ties (std::stable_sort
    // would take a buffer every frame).
    std::sort(m_shown.begin(), m_shown.end(), [](const Item* a, const Item* b) {
        const float za = a->node->getGlobalZOrder(), zb = b->node->getGlobalZOrder();
        return za < zb || (za == zb && a < b);
    });
}

const FrameDrawList::Item* FrameDrawList::find(const Node* node) const
{
    for (const Item& item : m_items) {
        if (item.node == node)
            return &item;
    }
    return nullptr;
}

} // namespace engine
