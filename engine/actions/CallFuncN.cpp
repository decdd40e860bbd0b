/*
 * Runs a stored function once, passing it the action's current target.
 */
#include "actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function)
{
    auto* action = new CallFuncN();
    action->m_function = function;
    action->autorelease();
    return action;
}

void CallFuncN::update(float)
{
    if (m_function) {
        // The copy outlives this action if the call releases it.
        std::function<void(Node*)> function = m_function;
        function(m_target);
    }
}

} // namespace engine
