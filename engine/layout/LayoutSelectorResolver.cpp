/*
 * Supplies the defaults for resolving handler names: menu-item and control lookups find nothing,
 * while callback lookups reuse the menu-item one.
 */
#include "layout/LayoutSelectorResolver.h"

#include "scene/Node.h"

namespace engine {

MenuHandler LayoutSelectorResolver::onResolveCCBCCMenuItemSelector(Ref*, const char*) { return nullptr; }

ControlHandler LayoutSelectorResolver::onResolveCCBCCControlSelector(Ref*, const char*) { return nullptr; }

CallFuncHandler LayoutSelectorResolver::onResolveCCBCCCallFuncSelector(Ref* target, const char* selectorName) {
    MenuHandler handler = onResolveCCBCCMenuItemSelector(target, selectorName);
    // Wrapping an empty handler would yield one that looks set, so emptiness is passed on.
    if (!handler) return nullptr;
    return [handler](Node* sender) { handler(sender); };
}

}  // namespace engine
