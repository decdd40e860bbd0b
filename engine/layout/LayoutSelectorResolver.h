#pragma once

#include "ui/Handlers.h"

namespace engine {

// Implemented by the owner of a layout: turns the handler names of menu items, control buttons
// and callback keyframes into handlers. An empty handler leaves the item without one.
class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;
    virtual MenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName);
    virtual ControlHandler onResolveCCBCCControlSelector(Ref* target, const char* selectorName);
    // Callback keyframes; by default the menu-item handler of that name, called with the
    // layout's root as sender.
    virtual CallFuncHandler onResolveCCBCCCallFuncSelector(Ref* target, const char* selectorName);
};

}  // namespace engine
