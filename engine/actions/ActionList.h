#pragma once

#include "actions/FiniteTimeAction.h"
#include "base/RefVector.h"

#include <cstddef>

namespace engine {

// Collects the actions given to Sequence::create / Spawn::create; a null pointer (the
// customary end marker) is skipped.
class ActionList {
public:
    template <class... Args>
    static RefVector<FiniteTimeAction> of(Args... actions)
    {
        RefVector<FiniteTimeAction> list;
        (add(list, actions), ...);
        return list;
    }

private:
    static void add(RefVector<FiniteTimeAction>& list, FiniteTimeAction* action) { list.pushBack(action); }
    static void add(RefVector<FiniteTimeAction>&, std::nullptr_t) {}
};

} // namespace engine
