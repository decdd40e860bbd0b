#include "actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& function)
{
    auto* action = new CallFunc();
    action->m_function = function;
    action->autorelease();
    return action;
}

void CallFunc::update(float)
{
    if (m_function) {
        // Copy: the function may stop this action and release it.
        std::function<void()> function = m_function;
        function();
    }
}

} // namespace engine
