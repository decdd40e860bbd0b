#ifndef ZRN_TESTS_GAME_SESSION_NODESEARCH_H
#define ZRN_TESTS_GAME_SESSION_NODESEARCH_H

#include "scene/Node.h"

namespace NodeSearch
{
// The first node of the type in the tree, depth first; null when there is none.
template <class T> T* firstOfType(engine::Node* root)
{
    if (!root)
        return nullptr;
    if (auto* found = dynamic_cast<T*>(root))
        return found;
    for (engine::Node* child : root->getChildren())
        if (T* found = firstOfType<T>(child))
            return found;
    return nullptr;
}
} // namespace NodeSearch

#endif
