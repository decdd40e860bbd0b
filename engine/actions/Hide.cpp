/*
 * Makes the target invisible in a single step; stopping does not show it again.
 */
#include "actions/Hide.h"

#include "scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float)
{
    if (m_target)
        m_target->setVisible(false);
}

} // namespace engine
