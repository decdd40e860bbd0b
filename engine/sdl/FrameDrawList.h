#pragma once

#include "base/Mat4.h"
#include "sdl/ClassCache.h"

#include <utility>
#include <vector>

namespace engine {

class Node;

// The nodes one frame visited, in draw order with their world transforms, sorted out into
// those that are shown and those that only make up a clipping node's stencil. Its lists keep
// their room from frame to frame.
class FrameDrawList {
public:
    struct Item {
        Node* node;
        Mat4 world;
    };

    void clear();
    void add(Node* node, const Mat4& world) { m_items.push_back(Item{node, world}); }
    // Sorts the items: call once after the frame's last add.
    void finish();

    // The items to show, by global z order and then in draw order.
    const std::vector<const Item*>& shown() const { return m_shown; }
    // Calls fn(item) for the items of a clipping node's stencil, in draw order.
    template <class Fn>
    void forEachStencilItem(const Node* clippingNode, Fn&& fn) const
    {
        for (const auto& entry : m_stencilItems) {
            if (entry.first == clippingNode)
                fn(*entry.second);
        }
    }
    // The item of a node drawn this frame, or null.
    const Item* find(const Node* node) const;
    bool empty() const { return m_items.empty(); }

private:
    // The clipping node whose stencil holds the node, or null.
    const Node* clipperOfStencil(const Node* node) const;

    std::vector<Item> m_items;
    std::vector<const Item*> m_shown;
    std::vector<std::pair<const Node*, const Node*>> m_stencils;    // stencil, its clipping node
    std::vector<std::pair<const Node*, const Item*>> m_stencilItems; // clipping node, item
    ClassCache<bool> m_clippingNodes;
};

} // namespace engine
