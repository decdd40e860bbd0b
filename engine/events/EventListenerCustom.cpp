/*
 * Builds autoreleased listeners for one named event and passes the events they get to the stored
 * callback.
 */
#include "events/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback)
{
    auto* listener = new EventListenerCustom(eventName);
    listener->m_callback = callback;
    listener->autorelease();
    return listener;
}

void EventListenerCustom::onEvent(Event* event)
{
    // The copy keeps the closure alive if the call destroys this listener.
    auto callback = m_callback;
    if (callback)
        callback(static_cast<EventCustom*>(event));
}

} // namespace engine
