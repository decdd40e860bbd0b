/*
 * Packs a phase and its touches into an autoreleased event for dispatch.
 */
#include "events/EventTouch.h"

namespace engine {

EventTouch* EventTouch::create(EventCode code, const RefVector<Touch>& touches)
{
    auto* event = new EventTouch();
    event->m_code = code;
    event->m_touches = touches;
    event->autorelease();
    return event;
}

} // namespace engine
