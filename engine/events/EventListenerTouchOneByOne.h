#pragma once

#include "base/RefVector.h"
#include "events/EventListener.h"
#include "events/Touch.h"

#include <functional>

namespace engine {

// Gets touches one at a time. A touch whose began callback returns true is claimed: the
// listener then gets its moved, ended and cancelled events; with swallowing on, a claimed
// touch reaches no listener after this one.
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    const RefVector<Touch>& getClaimedTouches() const { return m_claimed; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

protected:
    void onEvent(Event*) override {}

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne, LISTENER_ID) {}

    bool m_swallow = false;
    RefVector<Touch> m_claimed;
};

} // namespace engine
