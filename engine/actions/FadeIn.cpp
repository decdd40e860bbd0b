/*
 * A FadeTo aimed at 255, starting from the current opacity.
 */
#include "actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    auto* action = new FadeIn();
    action->initWithDuration(duration, 255);
    action->autorelease();
    return action;
}

} // namespace engine
