/*
 * Makes the target visible when updated, whatever progress value is passed in.
 */
#include "actions/Show.h"

#include "scene/Node.h"

namespace engine {

Show* Show::create()
{
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float)
{
    if (m_target)
        m_target->setVisible(true);
}

} // namespace engine
