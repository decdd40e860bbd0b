/*
 * Keeps the enabled, selected and highlighted flags of a control and passes its events to the
 * registered handlers. Each flag setter ends in needsLayout, where a subclass redraws itself for
 * the state that getState picks. Touches reach the virtual onTouch methods, and subclasses turn
 * them into events through sendActionsForControlEvents.
 */
#include "ui/Control.h"

#include "events/Touch.h"
#include "ui/TouchListenerBinder.h"

namespace engine {

bool Control::init() {
    if (!Layer::init()) return false;
    setContentSize(Size::ZERO);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    ignoreAnchorPointForPosition(false);
    m_listener = TouchListenerBinder::attach(this, true);
    return true;
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

ControlState Control::getState() const {
    if (!m_enabled) return ControlState::Disabled;
    if (m_highlighted) return ControlState::Highlighted;
    if (m_selected) return ControlState::Selected;
    return ControlState::Normal;
}

void Control::addHandlerForControlEvents(const ControlHandler& handler, ControlEvent events) {
    if (handler) m_handlers.emplace_back(events, handler);
}

// One shared bit is enough, so a combined event asks whether a handler exists for any of its
// parts.
bool Control::hasHandlerFor(ControlEvent event) const {
    for (const auto& h : m_handlers) {
        if (hasEvent(h.first, event)) return true;
    }
    return false;
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    // A handler may drop the last outside reference to this control, so it is held until the loop
    // ends.
    RefPtr<Control> keep(this);
    const auto handlers = m_handlers;  // a handler may change the list
    // Goes through the bits from lowest to highest: TouchDown | TouchUpInside is 33, which sends 1
    // and then 32. A handler added for both runs twice, each time with the single event.
    for (unsigned bit = 1; bit <= static_cast<unsigned>(ControlEvent::ValueChanged); bit <<= 1) {
        const ControlEvent e = static_cast<ControlEvent>(bit);
        if (!hasEvent(events, e)) continue;
        for (const auto& h : handlers) {
            if (hasEvent(h.first, e)) h.second(this, e);
        }
    }
}

bool Control::isTouchInside(Touch* touch) const {
    // Tested in the control's own space, where its rectangle starts at zero wherever the control
    // stands.
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

bool Control::onTouchBegan(Touch* touch, Event*) {
    return m_enabled && isVisibleInTree() && isTouchInside(touch);
}

void Control::onTouchMoved(Touch*, Event*) {}
void Control::onTouchEnded(Touch*, Event*) {}
void Control::onTouchCancelled(Touch*, Event*) {}

}  // namespace engine
