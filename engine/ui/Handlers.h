#pragma once

#include <functional>

#include "ui/ControlEvent.h"

namespace engine {

class Node;
class Ref;

// Handlers of menu items (called with the item), controls (the control and the event) and
// timeline callbacks (the layout's root).
using MenuHandler = std::function<void(Ref* sender)>;
using ControlHandler = std::function<void(Ref* sender, ControlEvent event)>;
using CallFuncHandler = std::function<void(Node* sender)>;

}  // namespace engine
