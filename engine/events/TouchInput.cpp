/*
 * Keeps a retained Touch for each finger that is down and sends its phases to the dispatcher.
 * began() adds the entry, moved() updates it, and ended() or cancelled() removes it before sending
 * the last event.
 */
#include "events/TouchInput.h"

#include "events/EventDispatcher.h"
#include "scene/Director.h"

namespace engine {

TouchInput::TouchInput(EventDispatcher* dispatcher) : m_dispatcher(dispatcher) {}

TouchInput::~TouchInput()
{
    // Drops the retains without sending cancelled events; call cancelAll() first if listeners must
    // hear of it.
    for (auto& entry : m_touches)
        entry.second->release();
}

EventDispatcher* TouchInput::dispatcher() const
{
    // The Director's dispatcher is looked up at each use, not stored.
    return m_dispatcher ? m_dispatcher : Director::getInstance()->getEventDispatcher();
}

Touch* TouchInput::getTouch(int id) const
{
    auto it = m_touches.find(id);
    return it == m_touches.end() ? nullptr : it->second;
}

void TouchInput::dispatch(EventTouch::EventCode code, Touch* touch)
{
    RefVector<Touch> touches;
    touches.pushBack(touch);
    dispatcher()->dispatchEvent(EventTouch::create(code, touches));
}

void TouchInput::began(int id, const Vec2& glPoint)
{
    if (isDown(id))
        cancelled(id);
    Vec2 view = Director::getInstance()->convertToUI(glPoint);
    Touch* touch = Touch::create(id, view);
    // The map holds plain pointers, so this retain is what keeps the touch alive between calls.
    touch->retain();
    m_touches[id] = touch;
    dispatch(EventTouch::EventCode::Began, touch);
}

void TouchInput::moved(int id, const Vec2& glPoint)
{
    Touch* touch = getTouch(id);
    if (!touch)
        return;
    Vec2 view = Director::getInstance()->convertToUI(glPoint);
    touch->moveTo(view.x, view.y);
    dispatch(EventTouch::EventCode::Moved, touch);
}

void TouchInput::ended(int id, const Vec2& glPoint)
{
    Touch* touch = getTouch(id);
    if (!touch)
        return;
    Vec2 view = Director::getInstance()->convertToUI(glPoint);
    // Lifting at the last known point skips moveTo(), so the delta of the last move is kept.
    if (view != touch->getLocationInView())
        touch->moveTo(view.x, view.y);
    // Erased first, so a handler sees the finger as up and may begin the same id again; the map's
    // retain lasts until after the dispatch.
    m_touches.erase(id);
    dispatch(EventTouch::EventCode::Ended, touch);
    touch->release();
}

void TouchInput::cancelled(int id)
{
    Touch* touch = getTouch(id);
    if (!touch)
        return;
    m_touches.erase(id);
    dispatch(EventTouch::EventCode::Cancelled, touch);
    touch->release();
}

void TouchInput::cancelAll()
{
    // Starts from begin() each time because cancelled() erases the entry and its handlers may
    // change the map.
    while (!m_touches.empty())
        cancelled(m_touches.begin()->first);
}

} // namespace engine
