/*
 * A FadeTo aimed at 0, starting from the current opacity.
 */
#include "actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    auto* action = new FadeOut();
    action->initWithDuration(duration, 0);
    action->autorelease();
    return action;
}

} // namespace engine
