#pragma once

#include <initializer_list>

#include "base/RefPtr.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Layer.h"

namespace engine {

class Event;

class MenuItem;
class Touch;

// A layer of menu items with one touch listener (scene-graph priority, swallowing) for all of
// them. A touch is taken only when the menu is enabled, it and all its ancestors are visible,
// and it begins on a visible, enabled item; ending on that item activates it. Items are placed
// relative to the menu's origin; the menu stands at (0, 0) after create.
class Menu : public Layer {
public:
    ENGINE_CREATE_FUNC(Menu)
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);
    bool init() override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // Switches the listener's swallowing; false when the menu has no listener.
    bool setTouchesSwallows(bool swallow);
    bool isTouchesSwallows() const;
    EventListenerTouchOneByOne* getTouchListener() const { return m_listener.get(); }
    MenuItem* getSelectedItem() const { return m_selected.get(); }

    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

protected:
    Menu() = default;
    // The topmost visible, enabled item under the touch.
    MenuItem* itemForTouch(Touch* touch) const;

    RefPtr<EventListenerTouchOneByOne> m_listener;
    RefPtr<MenuItem> m_selected;
    bool m_enabled = true;
    bool m_tracking = false;
};

}  // namespace engine
