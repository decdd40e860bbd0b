/*
 * Creates key events with key and state filled in, autoreleased before they are returned.
 */
#include "events/EventKeyboard.h"

namespace engine {

EventKeyboard* EventKeyboard::create(KeyCode key, bool pressed)
{
    auto* event = new EventKeyboard();
    event->m_key = key;
    event->m_pressed = pressed;
    event->autorelease();
    return event;
}

} // namespace engine
