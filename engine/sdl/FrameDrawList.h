#pragma once

#include "base/Mat4.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// The nodes one frame visited, in draw order with their world transforms, sorted out into
// those that are shown and those that only make up a clipping node's stencil.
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
    // The items of a clipping node's stencil, in draw order (empty when it drew none).
    const std::vector<const Item*>& stencilOf(const Node* clippingNode) const;
    // The item of a node drawn this frame, or null.
    const Item* find(const Node* node) const;
    bool empty() const { return m_items.empty(); }

private:
    std::vector<Item> m_items;
    std::vector<const Item*> m_shown;
    std::unordered_map<const Node*, std::vector<const Item*>> m_stencils;
    std::unordered_map<const Node*, const Item*> m_byNode;
};

} // namespace engine
