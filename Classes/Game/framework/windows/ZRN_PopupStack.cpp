/*
 * Walks up to the root of the tree, gathers its running pop-ups in drawing order and covers all
 * but the last under that last one.
 */
#include "framework/windows/ZRN_PopupStack.h"

#include "framework/windows/ZRN_ResWindow.h"

#include <vector>

using namespace engine;

namespace {

// The running pop-ups under `node`, in the order they are drawn.
void collectPopups(Node* node, std::vector<ZRN_ResWindow*>& popups)
{
    auto* window = dynamic_cast<ZRN_ResWindow*>(node);
    if (window && window->isRunning() && window->isPopup())
        popups.push_back(window);
    for (Node* child : node->getChildren())
        collectPopups(child, popups);
}

} // namespace

void ZRN_PopupStack::restack(Node* node)
{
    if (!node)
        return;
    Node* root = node;
    while (root->getParent())
        root = root->getParent();
    std::vector<ZRN_ResWindow*> popups;
    collectPopups(root, popups);
    if (popups.empty())
        return;
    // Old covers are lifted before new ones are laid, so nothing stays hidden for a former top;
    // when a single pop-up is left, this alone brings its content back.
    for (ZRN_ResWindow* popup : popups)
        popup->uncover();
    ZRN_ResWindow* top = popups.back();
    popups.pop_back();
    for (ZRN_ResWindow* popup : popups)
        popup->coverUnder(top);
}
