#pragma once

#include <utility>
#include <vector>

#include "base/RefPtr.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Layer.h"
#include "ui/Handlers.h"

namespace engine {

class Event;

class Touch;

enum class ControlState : unsigned { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

// Base of controls: enabled, selected and highlighted states, handlers by event, and a touch
// listener (scene-graph priority, swallowing) that subclasses fill in.
class Control : public Layer {
public:
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    // Disabled, else highlighted, else selected, else normal.
    ControlState getState() const;

    // Handlers run in the order they were added.
    void addHandlerForControlEvents(const ControlHandler& handler, ControlEvent events);
    void removeAllHandlers() { m_handlers.clear(); }
    bool hasHandlerFor(ControlEvent event) const;
    void sendActionsForControlEvents(ControlEvent events);

    // Whether the touch lies in the control's content rectangle.
    bool isTouchInside(Touch* touch) const;
    EventListenerTouchOneByOne* getTouchListener() const { return m_listener.get(); }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Control() = default;
    // Called after a state change.
    virtual void needsLayout() {}

    RefPtr<EventListenerTouchOneByOne> m_listener;
    std::vector<std::pair<ControlEvent, ControlHandler>> m_handlers;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
};

}  // namespace engine
