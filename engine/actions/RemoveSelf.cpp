#include "actions/RemoveSelf.h"

#include "scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* action = new RemoveSelf();
    action->m_cleanup = cleanup;
    action->autorelease();
    return action;
}

void RemoveSelf::update(float)
{
    // The node outlives this call: removal keeps it until the end of the frame.
    if (m_target)
        m_target->removeFromParentAndCleanup(m_cleanup);
}

} // namespace engine
