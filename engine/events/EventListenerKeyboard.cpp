/*
 * Picks the press or release callback for a key event and calls it if set.
 */
#include "events/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

void EventListenerKeyboard::onEvent(Event* event)
{
    auto* key = static_cast<EventKeyboard*>(event);
    // A copy, so a callback may reassign its own field.
    auto callback = key->isPressed() ? onKeyPressed : onKeyReleased;
    if (callback)
        callback(key->getKeyCode(), event);
}

} // namespace engine
