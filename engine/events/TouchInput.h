#pragma once

#include "base/RefVector.h"
#include "base/Vec2.h"
#include "events/EventTouch.h"
#include "events/Touch.h"

#include <map>

namespace engine {

class EventDispatcher;

// Turns raw pointer input into touch events for a dispatcher: keeps one Touch per finger id
// from began to ended or cancelled. Points are in GL coordinates (bottom-left origin, design
// points), as a test or a host computes them. Main thread only.
class TouchInput {
public:
    explicit TouchInput(EventDispatcher* dispatcher = nullptr);
    ~TouchInput();

    // A began for an id already down first cancels the old touch.
    void began(int id, const Vec2& glPoint);
    // Ignored for ids that are not down.
    void moved(int id, const Vec2& glPoint);
    void ended(int id, const Vec2& glPoint);
    void cancelled(int id);
    void cancelAll();
    bool isDown(int id) const { return m_touches.count(id) != 0; }
    Touch* getTouch(int id) const;

private:
    EventDispatcher* dispatcher() const;
    void dispatch(EventTouch::EventCode code, Touch* touch);

    EventDispatcher* m_dispatcher;
    std::map<int, Touch*> m_touches; // retained
};

} // namespace engine
