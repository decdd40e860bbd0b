/*
 * Creates autoreleased touch listeners; callers set the callbacks on the result afterwards.
 */
#include "events/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

} // namespace engine
