#pragma once

#include "base/RefPtr.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"

namespace engine {

// Gives a widget its one-by-one touch listener at scene-graph priority, forwarding to the
// widget's onTouchBegan/Moved/Ended/Cancelled. The widget is kept alive while a handler runs,
// so a handler may remove or release it.
class TouchListenerBinder {
public:
    template <class T>
    static EventListenerTouchOneByOne* attach(T* widget, bool swallow) {
        EventListenerTouchOneByOne* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [widget](Touch* t, Event* e) {
            RefPtr<T> keep(widget);
            return widget->onTouchBegan(t, e);
        };
        l->onTouchMoved = [widget](Touch* t, Event* e) {
            RefPtr<T> keep(widget);
            widget->onTouchMoved(t, e);
        };
        l->onTouchEnded = [widget](Touch* t, Event* e) {
            RefPtr<T> keep(widget);
            widget->onTouchEnded(t, e);
        };
        l->onTouchCancelled = [widget](Touch* t, Event* e) {
            RefPtr<T> keep(widget);
            widget->onTouchCancelled(t, e);
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, widget);
        return l;
    }
};

}  // namespace engine
