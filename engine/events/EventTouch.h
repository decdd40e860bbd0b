/*
 * Carries one touch phase together with the touches it applies to; both are set in create() and
 * have no public setter.
 */
#pragma once

#include "base/RefVector.h"
#include "events/Event.h"
#include "events/Touch.h"

namespace engine {

class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };

    static EventTouch* create(EventCode code, const RefVector<Touch>& touches);

    EventCode getEventCode() const { return m_code; }
    const RefVector<Touch>& getTouches() const { return m_touches; }

private:
    EventTouch() : Event(Type::Touch) {}
    EventCode m_code = EventCode::Began;
    // The event has its own list, so the caller's may go away.
    RefVector<Touch> m_touches;
};

} // namespace engine
