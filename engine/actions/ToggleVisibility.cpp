/*
 * Inverts the target's visible flag on each update, so two updates in a row cancel out.
 */
#include "actions/ToggleVisibility.h"

#include "scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create()
{
    auto* action = new ToggleVisibility();
    action->autorelease();
    return action;
}

void ToggleVisibility::update(float)
{
    if (m_target)
        m_target->setVisible(!m_target->isVisible());
}

} // namespace engine
