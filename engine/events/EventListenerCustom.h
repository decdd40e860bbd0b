/*
 * Ties an event name to one callback; the name goes to the base class, and create() sets the
 * callback right after construction.
 */
#pragma once

#include "events/EventCustom.h"
#include "events/EventListener.h"

#include <functional>

namespace engine {

// Gets the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);
    // An empty callback makes the listener unavailable.
    bool checkAvailable() const override { return static_cast<bool>(m_callback); }

protected:
    void onEvent(Event* event) override;

private:
    explicit EventListenerCustom(const std::string& name) : EventListener(Type::Custom, name) {}
    std::function<void(EventCustom*)> m_callback;
};

} // namespace engine
