#pragma once

#include "base/RefPtr.h"
#include "scene/Node.h"

namespace engine {

// A widget's child held in a named place (a title label, a background, an item image):
// replacing it removes the old child and adopts the new one from wherever it was.
class ChildSlot {
public:
    template <class T>
    static void replace(Node* parent, RefPtr<T>& slot, T* next, int localZOrder) {
        if (slot.get() == next) return;
        RefPtr<T> keep(next);
        if (slot && slot->getParent() == parent) parent->removeChild(slot.get(), true);
        slot = next;
        if (!next) return;
        if (next->getParent()) next->removeFromParent();
        parent->addChild(next, localZOrder);
    }
};

}  // namespace engine
