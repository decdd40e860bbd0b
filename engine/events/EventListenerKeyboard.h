/*
 * Holds separate callbacks for key presses and releases under one fixed listener ID; create()
 * returns an autoreleased listener with neither set.
 */
#pragma once

#include "events/EventKeyboard.h"
#include "events/EventListener.h"

#include <functional>

namespace engine {

// Gets key presses and releases (the hardware back key is KeyCode::KEY_BACK).
class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__keyboard";

    static EventListenerKeyboard* create();
    // One callback is enough, since onEvent skips an empty one.
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    void onEvent(Event* event) override;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard, LISTENER_ID) {}
};

} // namespace engine
