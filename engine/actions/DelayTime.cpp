/*
 * Creates a timed action that only lets its duration pass.
 */
#include "actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

} // namespace engine
