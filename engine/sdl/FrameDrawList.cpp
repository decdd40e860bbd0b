#include "sdl/FrameDrawList.h"

#include "ui/ClippingNode.h"

#include <algorithm>

namespace engine {

void FrameDrawList::clear()
{
    m_items.clear();
    m_shown.clear();
    m_stencils.clear();
    m_byNode.clear();
}

void FrameDrawList::finish()
{
    std::unordered_map<const Node*, const Node*> clipperOfStencil;
    for (const Item& item : m_items) {
        m_byNode[item.node] = &item;
        if (auto* clip = dynamic_cast<const ClippingNode*>(item.node)) {
            if (clip->getStencil())
                clipperOfStencil[clip->getStencil()] = clip;
        }
    }
    for (const Item& item : m_items) {
        const Node* clipper = nullptr;
        for (const Node* n = item.node; n && !clipper; n = n->getParent()) {
            auto it = clipperOfStencil.find(n);
            if (it != clipperOfStencil.end())
                clipper = it->second;
        }
        if (clipper)
            m_stencils[clipper].push_back(&item);
        else
            m_shown.push_back(&item);
    }
    std::stable_sort(m_shown.begin(), m_shown.end(), [](const Item* a, const Item* b) {
        return a->node->getGlobalZOrder() < b->node->getGlobalZOrder();
    });
}

const std::vector<const FrameDrawList::Item*>& FrameDrawList::stencilOf(const Node* clippingNode) const
{
    static const std::vector<const Item*> none;
    auto it = m_stencils.find(clippingNode);
    return it == m_stencils.end() ? none : it->second;
}

const FrameDrawList::Item* FrameDrawList::find(const Node* node) const
{
    auto it = m_byNode.find(node);
    return it == m_byNode.end() ? nullptr : it->second;
}

} // namespace engine
